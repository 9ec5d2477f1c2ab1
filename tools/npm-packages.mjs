// The npm packages the generators use, installed into tools/node_modules from
// the committed package-lock.json the first time a generator needs them.
import { execFileSync } from 'node:child_process'
import { existsSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'

export const toolsFolder = dirname(fileURLToPath(import.meta.url))
export const sourceFolder = dirname(toolsFolder)

// Installs the locked packages when any of `names` is missing.
export function ensurePackages (...names) {
  if (names.every((name) => existsSync(join(toolsFolder, 'node_modules', name, 'package.json')))) return
  console.error('installing the npm packages of tools/ ...')
  execFileSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: toolsFolder, stdio: ['ignore', 'ignore', 'inherit'] })
}
