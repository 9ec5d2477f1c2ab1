/*
 * Keeps one process-wide list of registered error definitions and maps SError codes to identifiers
 * and messages through it. SErrorDefinition::Register appends an entry whose code is one past the
 * current tail, and SErrorTable registers a whole array of rows that way. SError::Of and
 * SErrorDefinition::Find search the list from its head. Lookups and table construction first run
 * EnsureLibraryErrors, so the library's own rows take the first codes, starting at 2. Codes from
 * the system stay apart from these by being offset by kSystemBase.
 */
#include "slib/error.h"

#include <cstring>
#include <iterator>
#include <list>

#include "slib/language.h"
#include "slib/platform.h"

namespace slib {
namespace {

// Built on first call as a function-local static, so it exists whenever a table in any module
// registers, whatever the order of static initialization. It holds raw pointers, and each
// definition takes itself out on Unregister or destruction.
std::list<SErrorDefinition*>& Registry() {
  static std::list<SErrorDefinition*> entries;
  return entries;
}

// Rows take codes in array order: the first "error" row gets 2, the next 3, and so on. Identifiers
// repeat ("error" six times, "ole" twice), and Of finds only the first of each. The two null rows
// register with no identifier and an empty message but still use up a code each.
constexpr SErrorTable::Row kCoreRows[] = {
    {"error", "エラーが発生しました。"},
    {"error", "エラー1が発生しました。"},
    {"error", "エラー2が発生しました。"},
    {"error", "エラー3が発生しました。"},
    {"error", "エラー4が発生しました。"},
    {"error", "エラー5が発生しました。"},
    {"fatal", "致命的なエラーが発生しました。"},
    {"environment", "動作環境に問題があります。"},
    {"abort", "処理が中止されました。"},
    {"cancel", "処理がキャンセルされました。"},
    {"undef", "未定義のエラーです。"},
    {"eof", "データの終わりに達しました。"},
    {"end_of_array", "配列の終わりに達しました。"},
    {"internal", "プログラムの内部エラーです。"},
    {"domain", "関数の定義域エラーです。"},
    {"range", "値が範囲外です。"},
    {"pointer", "ポインタ関係のエラーです。"},
    {"overflow", "オーバーフローが発生しました。"},
    {"arg_list", "引数リストが不正です。"},
    {"generic", "一般的なエラーが発生しました。"},
    {"null_pointer", "ヌルポインタが渡されました。"},
    {"memory", "メモリ関係のエラーが発生しました。"},
    {"memory_alloc", "メモリの確保に失敗しました。"},
    {"memory_release", "メモリの解放に失敗しました。"},
    {"memory_temp", "一時作業用のメモリが足りず、作業を中断しました。"},
    {"memory_insuf", "メモリが不足しています。"},
    {"io", "入出力関係のエラーが発生しました。"},
    {"read_write", "読み書きに失敗しました。"},
    {"too_large_data", "データが大きすぎます。"},
    {"file", "ファイル関係のエラーが発生しました。"},
    {"drive", "ドライブ関係のエラーが発生しました。"},
    {"file_not_found", "ファイルが見つかりませんでした。"},
    {"path_not_found", "パスが見つかりませんでした。"},
    {"drive_not_found", "ドライブが見つかりませんでした。"},
    {"file_open", "ファイルが開けませんでした。"},
    {"file_exist", "ファイルが既に存在します。"},
    {"file_close", "ファイルの解放に失敗しました。"},
    {"file_encode", "ファイルの符号化に失敗しました。"},
    {"file_decode", "ファイルの復号に失敗しました。"},
    {"bad_format", "形式が正しくありません。"},
    {"data_invalidformat", "データの形式が無効です。"},
    {"data_invalidversion", "データのバージョンが無効です。"},
    {"data_broken", "データが壊れています。"},
    {"data_unacceptable", "受け付けられないデータです。"},
    {"wrong_format", "形式が間違っています。"},
    {"empty_file", "ファイルが空です。"},
    {"file_version", "ファイルのバージョンが違います。"},
    {"file_share", "ファイルの共有違反です。"},
    {"file_resize", "ファイルのサイズ変更ができませんでした。"},
    {"file_access", "ファイルにアクセスできませんでした。"},
    {"path_access", "パスにアクセスできませんでした。"},
    {"too_many_files", "開いているファイルが多すぎます。"},
    {"too_many_resource", "リソースが多すぎます。"},
    {"disk_space", "ディスクの空き容量が足りません。"},
    {"disk_protect", "ディスクが書き込み禁止です。"},
    {"disk_insert", "ディスクを挿入してください。"},
    {"wrong_disk", "ディスクが違います。"},
    {"access", "アクセスが拒否されました。"},
    {"file_halfway", "ファイルの処理が途中で終わりました。"},
    {"handle", "ハンドルが無効です。"},
    {"dc", "デバイスコンテキスト関係のエラーです。"},
    {"device", "デバイス関係のエラーが発生しました。"},
    {"device_command", "デバイスへの命令に失敗しました。"},
    {"device_not_found", "デバイスが見つかりませんでした。"},
    {"registry", "レジストリ関係のエラーが発生しました。"},
    {"codec_not_found", "コーデックが見つかりませんでした。"},
    {"printer", "プリンタ関係のエラーが発生しました。"},
    {"paper", "用紙関係のエラーが発生しました。"},
    {"string_too_long", "文字列が長すぎます。"},
    {"array_size", "配列変数のサイズが大きすぎるか小さすぎます。"},
    {"object_alloc", "オブジェクトの作成に失敗しました。"},
    {"object_release", "オブジェクトの解放に失敗しました。"},
    {"library_not_found", "ライブラリが見つかりませんでした。"},
    {"data", "データ関係のエラーが発生しました。"},
    {"crc", "CRCが一致しません。"},
    {"clipboard", "クリップボード関係のエラーが発生しました。"},
    {"clipboard_invalid", "クリップボードのデータが無効です。"},
    {"object_locked", "オブジェクトがロックされています。"},
    {"object_disabled", "オブジェクトが無効になっています。"},
    {"object_silent", "オブジェクトが休眠状態です。"},
    {"object_resize", "オブジェクトのサイズ変更に失敗しました。"},
    {"array_access", "配列の範囲外にアクセスしました。"},
    {"help", "ヘルプ関係のエラーが発生しました。"},
    {"multimedia", "マルチメディア関係のエラーが発生しました。"},
    {"media_deviceopen", "メディアデバイスが開けませんでした。"},
    {"nodata", "データがありません。"},
    {"data_empty", "データが空です。"},
    {"taillostdata", "データの後半が失われています。"},
    {"insuf_buf", "バッファが足りません。"},
    {"buf_overflow", "バッファがあふれました。"},
    {"not_ready", "準備ができていません。"},
    {"plugin", "プラグイン関係のエラーが発生しました。"},
    {"ole", "コンポーネント関係のエラーが発生しました。"},
    {"ole", "コンポーネントの初期化に失敗しました。"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"InvalidArgument", "プログラム内の関数に、誤った引数が渡されました。開発者にご連絡ください。"},
    {"Workspace", "作業領域が確保できませんでした。"},
    {"EmptyData", "データが空です。"},
    {"UnacceptableFormat", "受け付けられない形式です。"},
    {"UnacceptableVersion", "受け付けられないバージョンです。"},
    {"InvalidData", "データが無効です。"},
    {"InvalidFileName", "ファイル名が無効です。"},
    {"filename_invalid", "ファイル名が無効です。"},
};

// Registered right after the core rows, so their codes continue from the core table's last code.
constexpr SErrorTable::Row kOtherRows[] = {
    {"filedialog", "ファイルのダイアログでエラーが発生しました。"},
    {"plugin_n_def", "プラグインが定義されていません。"},
    {"plugin_not_found", "プラグインが見つかりませんでした。"},
    {"plugin_invalid", "プラグインが無効です。"},
    {"plugin_exception", "プラグインで例外が発生しました。"},
    {"unexpected", "予期せぬエラーが発生しました。"},
    {"invalidpointer", "無効なポインタです。"},
};

// The core table first, then the library's other rows; every lookup and every
// other module's table goes through here first, so the core codes come first.
void EnsureLibraryErrors() {
  // Set before the tables are built because each SErrorTable constructor calls back into this
  // function. The flag makes that inner call return at once instead of re-entering the
  // initialization of core.
  static bool started = false;
  if (started) return;
  started = true;
  // core is constructed before others, so its first row takes code 2 while the registry is still
  // empty. Both tables live until exit, when their destructors unregister them.
  static SErrorTable core(kCoreRows, static_cast<int>(std::size(kCoreRows)));
  static SErrorTable others(kOtherRows, static_cast<int>(std::size(kOtherRows)));
}

}  // namespace

// Zero stays success. Negative numbers down to -0xFFFFFF move into the upper half of the system
// range: -1 gives -1 + 0x2000000 = 0x1FFFFFF. Positive numbers up to 0xFFFFFF are offset by
// kSystemBase: 2 gives 0x1000002. Anything further out gives kUnregistered.
SError SError::FromSystem(int32_t number) {
  if (number == 0) return SError();
  if (number < 0) return number >= -0xFFFFFF ? SError(number + 2 * kSystemBase) : SError(kUnregistered);
  if (number > 0xFFFFFF) return SError(kUnregistered);
  return SError(number + kSystemBase);
}

// A linear search from the head, so the earliest registered definition with this identifier wins.
// Entries without an identifier are skipped, so an empty string gives 1.
SError SError::Of(std::string_view identifier) {
  EnsureLibraryErrors();
  for (const SErrorDefinition* entry : Registry())
    if (entry->HasIdentifier() && entry->Identifier() == identifier) return SError(entry->Code());
  return SError(kUnregistered);
}

// Reverses FromSystem: code 0x1000002 gives n = 2. Code 0x1FFFFFF gives n = 0xFFFFFF, which is at
// least 0x7FFFFF, so kSystemBase is subtracted again and -1 comes back.
int32_t SError::SystemNumber() const {
  int32_t n = code_ - kSystemBase;
  return n >= 0x7FFFFF ? n - kSystemBase : n;
}

// Success gives an empty string. System codes take the platform's text for their number, and codes
// below kSystemBase use the registered UTF-8 message converted by FromUtf8. An unknown code gives
// "Error": 1, an unregistered number, or anything past the system range such as 0x3000000.
SString SError::Message() const {
  if (code_ == 0) return SString();
  if (IsSystem()) return SString(std::string_view(platform::SystemErrorText(SystemNumber())));
  if (code_ > 0 && code_ < kSystemBase) {
    if (const SErrorDefinition* d = SErrorDefinition::Find(code_)) return FromUtf8(d->MessageUtf8());
  }
  return SString("Error");
}

// For a registered code the stored UTF-8 is returned untouched, with no trip through the code
// page; every other case goes through Message and back to UTF-8.
std::string SError::MessageUtf8() const {
  if (code_ > 0 && code_ < kSystemBase) {
    if (const SErrorDefinition* d = SErrorDefinition::Find(code_)) return d->MessageUtf8();
  }
  return ToUtf8(Message());
}

// Unregisters first, so registering an entry again moves it to the tail with a fresh code. An
// identifier counts only when it is non-null, non-empty and no longer than SString::kMaxLength. A
// null or overlong message is stored empty. The entry is appended whatever its texts, so it always
// takes a code.
void SErrorDefinition::Register(const char* identifier, const char* message) {
  Unregister();
  auto& entries = Registry();
  // With the tail at code 40 this entry gets 41, and with the list empty it gets 2, the first code
  // above kUnregistered. Codes therefore rise along the list and are distinct among registered
  // entries.
  code_ = entries.empty() ? 2 : entries.back()->code_ + 1;
  hasIdentifier_ = identifier && *identifier && std::strlen(identifier) <= SString::kMaxLength;
  identifier_ = hasIdentifier_ ? identifier : "";
  message_ = message && std::strlen(message) <= SString::kMaxLength ? message : "";
  entries.push_back(this);
  registered_ = true;
}

// Returns at once for an entry that is not registered, so the destructor may follow an explicit
// Unregister. code_ is kept, so Code still reports the old number.
void SErrorDefinition::Unregister() {
  if (!registered_) return;
  Registry().remove(this);
  registered_ = false;
  hasIdentifier_ = false;
  identifier_.clear();
  message_.clear();
}

// EnsureLibraryErrors runs first, so even the earliest lookup sees the library's rows.
const SErrorDefinition* SErrorDefinition::Find(int32_t code) {
  EnsureLibraryErrors();
  for (const SErrorDefinition* entry : Registry())
    if (entry->code_ == code) return entry;
  return nullptr;
}

// definitions_ is sized once and never grows, because the registry keeps pointers to its elements.
// EnsureLibraryErrors runs first, so another module's table registers after the core and other
// library rows.
SErrorTable::SErrorTable(const Row* rows, int count) : definitions_(static_cast<size_t>(count)) {
  EnsureLibraryErrors();
  for (int i = 0; i < count; ++i) definitions_[static_cast<size_t>(i)].Register(rows[i].identifier, rows[i].message);
}

SErrorTable::~SErrorTable() {
  // Unregisters the table's rows from the last to the first, the reverse of their registration.
  for (auto it = definitions_.rbegin(); it != definitions_.rend(); ++it) it->Unregister();
}

}  // namespace slib
