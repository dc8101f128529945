// Plays a desktop runner input script (tests/e2e/scenarios/*.script) on a browser page by touch,
// with its waits in the page's game time. Shots call onShot(name); "key back" presses
// game.backKey (Escape unless the test picks another key the game takes for back).
import { readFileSync } from 'node:fs';

export function readScript(file) {
  return readFileSync(file, 'utf8').split('\n')
    .map((line) => line.replace(/#.*/, '').trim())
    .filter((line) => line)
    .map((line) => line.split(/\s+/));
}

export async function playScript(game, commands, onShot = async () => {}) {
  for (const [index, [command, ...args]] of commands.entries()) {
    try {
      await playCommand(game, command, args, onShot);
    } catch (e) {
      e.message = `script command ${index + 1} (${command} ${args.join(' ')}): ${e.message}; ` +
        `the page: ${JSON.stringify(await game.state().catch(() => 'gone'))}`;
      throw e;
    }
  }
}

async function playCommand(game, command, args, onShot) {
  {
    const [x, y] = args.map(Number);
    switch (command) {
      case 'wait': await game.wait(Number(args[0])); break;
      case 'tap': await game.tap(x, y); break;
      case 'down': await game.down(x, y); break;
      case 'move': await game.move(x, y); break;
      case 'up': await game.up(); break;
      case 'cancel': await game.cancel(); break;
      case 'shot': await onShot(args[0]); break;
      case 'key':
        if (args[0] !== 'back') throw new Error(`the browser player has no key '${args[0]}'`);
        await game.page.keyboard.press(game.backKey || 'Escape');
        break;
      default: throw new Error(`the browser player has no command '${command}'`);
    }
  }
}
