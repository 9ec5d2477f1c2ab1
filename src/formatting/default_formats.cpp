#include "formatting/default_formats.h"

namespace slib {

// Pieces that several English and Japanese formats share.
#define RUVANE_EN_MONTH_NAMES                                                                              \
  R"~({1="January",2="February",3="March",4="April",5="May",6="June",7="July",8="August",9="September",)~" \
  R"~(10="October",11="November",12="December"})~"
#define RUVANE_EN_MONTH_ABBREVIATIONS \
  R"~({1="JAN",2="FEB",3="MAR",4="APR",5="MAY",6="JUN",7="JUL",8="AUG",9="SEP",10="OCT",11="NOV",12="DEC"})~"
// The tens digit unless 0, then the last digit with its ordinal suffix. The
// days whose suffix is not "th" by their last digit alone (1-3, 11-13, 21-23,
// 31) are named by the whole day; the map then keeps their text, because no
// later item matches their last digit.
#define RUVANE_EN_DAY_ORDINAL                                                                     \
  R"~(%D{/10,0=""}%D{1="1st",2="2nd",3="3rd",11="1th",12="2th",13="3th",21="1st",22="2nd",)~" \
  R"~(23="3rd",31="1st",%10,0="0th",4="4th",5="5th",6="6th",7="7th",8="8th",9="9th"})~"
#define RUVANE_EN_WEEKDAY R"~((%W{0="SUN",1="MON",2="TUE",3="WED",4="THU",5="FRI",6="SAT"}))~"
#define RUVANE_JA_WEEKDAY R"~(%W{0="日",1="月",2="火",3="水",4="木",5="金",6="土"})~"
#define RUVANE_JA_ROKUYO R"~(%W?A{1="先勝",2="友引",3="先負",4="仏滅",5="大安",6="赤口"})~"
// The lunisolar date, the stem and branch of the day, and the rokuyo.
#define RUVANE_JA_LUNISOLAR                                                                        \
  R"~(旧%P?A{0="",1="閏"}%M?A月%D?A##日 )~"                                                        \
  R"~(%J{%10,0="癸",1="甲",2="乙",3="丙",4="丁",5="戊",6="己",7="庚",8="辛",9="壬"})~"             \
  R"~(%J{%12,0="丑",1="寅",2="卯",3="辰",4="巳",5="午",6="未",7="申",8="酉",9="戌",10="亥",11="子"} )~" \
  RUVANE_JA_ROKUYO
#define RUVANE_KR_WEEKDAY R"~(%W{0="일",1="월",2="화",3="수",4="목",5="금",6="토"})~"
#define RUVANE_CH_WEEKDAY R"~(星期%W{0="日",1="一",2="二",3="三",4="四",5="五",6="六"})~"

const char kDefaultWeekdayNames[] =
    "SUN MON TUE WED THU FRI SAT"
    "\tja:日 月 火 水 木 金 土"
    "\tkr:일 월 화 수 목 금 토"
    "\tch:日 一 二 三 四 五 六"
    "\ttw:日 一 二 三 四 五 六";

// The kr, ch and tw parts hold control bytes (BEL, BS) as they always have.
const char kDefaultMonthNames[] =
    "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC"
    "\tja:１ ２ ３ ４ ５ ６ ７ ８ ９ 10 11 12"
    "\tkr:\a3\b1 \a3\b2 \a3\b3 \a3\b4 \a3\b5 \a3\b6 \a3\b7 \a3\b8 \a3\b9 10 11 12"
    "\tch:\a3\b1 \a3\b2 \a3\b3 \a3\b4 \a3\b5 \a3\b6 \a3\b7 \a3\b8 \a3\b9 10 11 12"
    "\ttw:\a2\b0 \a2\b1 \a2\b2 \a2\b3 \a2\b4 \a2\b5 \a2\b6 \a2\b7 \a2\b8 10 11 12";

const char kDefaultEraTable[] =
    ""
    "\tja:" R"~(2019/5/1="令和" 1989/1/8="平成" 1926/12/25="昭和" 1912/7/30="大正" 1868="明治" 2088="")~"
    "\tkr:" R"~(1@2334="단군")~"  // the Dangi year: year + 2333
    "\tch:"
    "\ttw:" R"~(1912="民國")~";

const char* const kDefaultHeaderFormats[kFormatSlots] = {
    R"~(%Y<(%G%g)> %M)~" RUVANE_EN_MONTH_NAMES
    "\tja:" R"~(%Y<(%G%g{1="元"})>年 %M月)~"
    "\tkr:" R"~(%Y<(%G%g)>년 %M월)~"
    "\tch:" R"~(%Y<(%G%g)>年 %M月)~"
    "\ttw:" R"~(%Y<(%G%g)>年 %M月)~",
    "%M",
    "%Y",
    "<%G%g>"
    "\tja:" R"~(<%G%g{1="元"}年>)~",
};

const char* const kDefaultFooterFormats[kFormatSlots] = {
    "%M" RUVANE_EN_MONTH_ABBREVIATIONS " " RUVANE_EN_DAY_ORDINAL " " RUVANE_EN_WEEKDAY
    "\tja:%M月%D日(" RUVANE_JA_WEEKDAY ") " RUVANE_JA_ROKUYO,

    "%Y## %M" RUVANE_EN_MONTH_ABBREVIATIONS " " RUVANE_EN_DAY_ORDINAL " " RUVANE_EN_WEEKDAY
    "\tja:%Y##年%M月%D日(" RUVANE_JA_WEEKDAY ")"
    "\tkr:%Y##년%M월%D일 (" RUVANE_KR_WEEKDAY ")"
    "\tch:%Y##年%M月%D日 (" RUVANE_CH_WEEKDAY ")"
    "\ttw:%Y##年%M月%D號 (" RUVANE_CH_WEEKDAY ")",

    ""
    "\tja:" RUVANE_JA_LUNISOLAR,

    "%Y %M" RUVANE_EN_MONTH_NAMES " " RUVANE_EN_DAY_ORDINAL " " RUVANE_EN_WEEKDAY
    "\tja:%M月%D日 " RUVANE_JA_WEEKDAY " (" RUVANE_JA_LUNISOLAR ")"
    "\tkr:%M월%D일 " RUVANE_KR_WEEKDAY
    "\tch:%M月%D日 " RUVANE_CH_WEEKDAY
    "\ttw:%M月%D號 " RUVANE_CH_WEEKDAY,
};

}  // namespace slib
