// Who calls whom in a wasm module (the MVP with the sign-extension, saturating-truncation and
// bulk-memory instructions that Emscripten emits), read from its binary: each function's direct
// calls, the types of its indirect calls, and the globals it touches. An instruction it does
// not know stops the reading: a graph with a call missing would be wrong without a word.

// Emscripten's JavaScript exceptions call a function that may throw by way of an import
// invoke_SIG(index, ...), which calls the table's entry at that index.
const invokePrefix = "invoke_";

class Reader {
  constructor(bytes, at = 0, end = bytes.length) {
    this.bytes = bytes;
    this.at = at;
    this.end = end;
  }
  byte() {
    if (this.at >= this.end)
      throw new Error("the module ends inside a section");
    return this.bytes[this.at++];
  }
  unsigned() {
    let value = 0n;
    let shift = 0n;
    for (;;) {
      const byte = this.byte();
      value |= BigInt(byte & 0x7f) << shift;
      shift += 7n;
      if (!(byte & 0x80))
        return Number(value);
    }
  }
  signed() {
    let value = 0n;
    let shift = 0n;
    let byte;
    do {
      byte = this.byte();
      value |= BigInt(byte & 0x7f) << shift;
      shift += 7n;
    } while (byte & 0x80);
    if (byte & 0x40)
      value -= 1n << shift;
    return value;
  }
  skip(count) {
    this.at += count;
  }
  name() {
    const length = this.unsigned();
    const text = new TextDecoder().decode(this.bytes.subarray(this.at, this.at + length));
    this.at += length;
    return text;
  }
  vector(readOne) {
    const items = [];
    for (let count = this.unsigned(); count > 0; --count)
      items.push(readOne());
    return items;
  }
}

function readLimits(reader) {
  const flags = reader.unsigned();
  reader.unsigned();
  if (flags & 1)
    reader.unsigned();
}

function readConstantOffset(reader) {
  const opcode = reader.byte();
  if (opcode != 0x41)
    throw new Error(`an element segment's offset is not a constant (opcode 0x${opcode.toString(16)})`);
  const offset = Number(reader.signed());
  if (reader.byte() != 0x0b)
    throw new Error("an element segment's offset is not a lone constant");
  return offset;
}

// How many values an instruction of no immediates pops and pushes, by its opcode.
function plainEffect(opcode) {
  if (opcode == 0x45 || opcode == 0x50 || (opcode >= 0x67 && opcode <= 0x69) ||
      (opcode >= 0x79 && opcode <= 0x7b) || (opcode >= 0x8b && opcode <= 0x91) ||
      (opcode >= 0x99 && opcode <= 0x9f) || (opcode >= 0xa7 && opcode <= 0xc4))
    return [1, 1];
  if ((opcode >= 0x46 && opcode <= 0x4f) || (opcode >= 0x51 && opcode <= 0x66) ||
      (opcode >= 0x6a && opcode <= 0x78) || (opcode >= 0x7c && opcode <= 0x8a) ||
      (opcode >= 0x92 && opcode <= 0x98) || (opcode >= 0xa0 && opcode <= 0xa6))
    return [2, 1];
  return null;
}

// The calls of one function's body. The operand stack is followed only so far as to know which
// value an invoke_ is given as its index: a constant names the function it calls.
function readBody(reader, module, functionIndex) {
  const calls = new Set();
  const indirectTypes = new Set();
  const globals = new Set();
  // A call through the table at a constant index calls that entry; at any other, any entry
  // of its type.
  const callThrough = (index, type) => {
    if (index !== null && module.table.has(index))
      calls.add(module.table.get(index));
    else
      indirectTypes.add(type);
  };
  for (let groups = reader.unsigned(); groups > 0; --groups) {
    reader.unsigned();
    reader.byte();
  }
  const stack = [];
  // Each open block's stack height and its number of results.
  const blocks = [{ height: 0, results: module.types[module.functionTypes[functionIndex]].results.length }];
  const pop = (count) => {
    const floor = blocks[blocks.length - 1].height;
    const values = [];
    for (let n = 0; n < count; ++n)
      values.unshift(stack.length > floor ? stack.pop() : null);
    return values;
  };
  const push = (count, value = null) => {
    for (let n = 0; n < count; ++n)
      stack.push(value);
  };
  const blockResults = () => {
    const kind = reader.signed();
    if (kind == -64n)
      return 0;
    if (kind < 0n)
      return 1;
    throw new Error("a block with a type of its own, which this reader does not know");
  };
  const unreachable = () => {
    stack.length = blocks[blocks.length - 1].height;
  };
  const call = (callee, type, index) => {
    const { params, results } = module.types[type];
    const invoke = callee !== null && callee < module.imports.length &&
                   module.imports[callee].name.startsWith(invokePrefix);
    const operands = pop(params.length);
    if (callee === null)
      callThrough(index, type);
    else if (invoke)
      callThrough(operands[0], module.signature(params.slice(1), results));
    else
      calls.add(callee);
    push(results.length);
  };
  while (reader.at < reader.end) {
    const opcode = reader.byte();
    const effect = plainEffect(opcode);
    if (effect) {
      pop(effect[0]);
      push(effect[1]);
      continue;
    }
    switch (opcode) {
    case 0x00: // unreachable
      unreachable();
      break;
    case 0x01: // nop
      break;
    case 0x02: // block
    case 0x03: // loop
      blocks.push({ height: stack.length, results: blockResults() });
      break;
    case 0x04: // if
      pop(1);
      blocks.push({ height: stack.length, results: blockResults() });
      break;
    case 0x05: // else
      unreachable();
      break;
    case 0x0b: { // end
      const block = blocks.pop();
      stack.length = Math.min(stack.length, block.height);
      push(block.results);
      break;
    }
    case 0x0c: // br
      reader.unsigned();
      unreachable();
      break;
    case 0x0d: // br_if
      reader.unsigned();
      pop(1);
      break;
    case 0x0e: // br_table
      reader.vector(() => reader.unsigned());
      reader.unsigned();
      unreachable();
      break;
    case 0x0f: // return
      unreachable();
      break;
    case 0x10: { // call
      const callee = reader.unsigned();
      call(callee, module.functionTypes[callee]);
      break;
    }
    case 0x11: { // call_indirect
      const type = module.typeOf(reader.unsigned());
      reader.unsigned();
      const [index] = pop(1);
      call(null, type, index);
      break;
    }
    case 0x1a: // drop
      pop(1);
      break;
    case 0x1b: // select
      pop(3);
      push(1);
      break;
    case 0x20: // local.get
      reader.unsigned();
      push(1);
      break;
    case 0x21: // local.set
      reader.unsigned();
      pop(1);
      break;
    case 0x22: // local.tee
      reader.unsigned();
      push(1, pop(1)[0]);
      break;
    case 0x23: // global.get
      globals.add(reader.unsigned());
      push(1);
      break;
    case 0x24: // global.set
      globals.add(reader.unsigned());
      pop(1);
      break;
    case 0x3f: // memory.size
      reader.unsigned();
      push(1);
      break;
    case 0x40: // memory.grow
      reader.unsigned();
      pop(1);
      push(1);
      break;
    case 0x41: // i32.const
      push(1, Number(reader.signed()));
      break;
    case 0x42: // i64.const
      reader.signed();
      push(1);
      break;
    case 0x43: // f32.const
      reader.skip(4);
      push(1);
      break;
    case 0x44: // f64.const
      reader.skip(8);
      push(1);
      break;
    case 0xfc: {
      const operation = reader.unsigned();
      if (operation <= 7) { // saturating truncations
        pop(1);
        push(1);
      } else if (operation == 8) { // memory.init
        reader.unsigned();
        reader.unsigned();
        pop(3);
      } else if (operation == 9) { // data.drop
        reader.unsigned();
      } else if (operation == 10) { // memory.copy
        reader.unsigned();
        reader.unsigned();
        pop(3);
      } else if (operation == 11) { // memory.fill
        reader.unsigned();
        pop(3);
      } else {
        throw new Error(`function ${functionIndex} holds the instruction 0xfc ${operation}, which this reader does not know`);
      }
      break;
    }
    default:
      if (opcode >= 0x28 && opcode <= 0x35) { // loads
        reader.unsigned();
        reader.unsigned();
        pop(1);
        push(1);
      } else if (opcode >= 0x36 && opcode <= 0x3e) { // stores
        reader.unsigned();
        reader.unsigned();
        pop(2);
      } else {
        throw new Error(`function ${functionIndex} holds the opcode 0x${opcode.toString(16)}, which this reader does not know`);
      }
    }
  }
  return { calls, indirectTypes, globals };
}

// The module's functions (imports first, as the module numbers them), each with its name where
// the module keeps one, its type, and for those it defines their calls; its exports by name.
export function readCallGraph(bytes) {
  if (new DataView(bytes.buffer, bytes.byteOffset).getUint32(0, true) != 0x6d736100)
    throw new Error("not a wasm module");
  const module = { types: [], imports: [], functionTypes: [], table: new Map(), exports: new Map(), names: new Map() };
  const signatures = new Map();
  module.signature = (params, results) => {
    const key = params.join(",") + "->" + results.join(",");
    if (!signatures.has(key)) {
      signatures.set(key, module.types.length);
      module.types.push({ params, results });
    }
    return signatures.get(key);
  };
  let bodies = [];
  const reader = new Reader(bytes, 8);
  while (reader.at < bytes.length) {
    const id = reader.byte();
    const size = reader.unsigned();
    const section = new Reader(bytes, reader.at, reader.at + size);
    reader.skip(size);
    if (id == 0) {
      if (section.name() != "name")
        continue;
      while (section.at < section.end) {
        const kind = section.byte();
        const length = section.unsigned();
        if (kind == 1) {
          const names = new Reader(bytes, section.at, section.at + length);
          names.vector(() => module.names.set(names.unsigned(), names.name()));
        }
        section.skip(length);
      }
    } else if (id == 1) {
      // Types are kept by their signature, so that equal ones are one.
      const typeIndices = section.vector(() => {
        if (section.byte() != 0x60)
          throw new Error("a type that is not a function's");
        const params = section.vector(() => section.byte());
        const results = section.vector(() => section.byte());
        return module.signature(params, results);
      });
      module.typeOf = (index) => typeIndices[index];
    } else if (id == 2) {
      section.vector(() => {
        section.name();
        const name = section.name();
        const kind = section.byte();
        if (kind == 0) {
          module.imports.push({ name });
          module.functionTypes.push(module.typeOf(section.unsigned()));
        } else if (kind == 1) {
          section.byte();
          readLimits(section);
        } else if (kind == 2) {
          readLimits(section);
        } else {
          section.byte();
          section.byte();
        }
      });
    } else if (id == 3) {
      section.vector(() => module.functionTypes.push(module.typeOf(section.unsigned())));
    } else if (id == 7) {
      section.vector(() => {
        const name = section.name();
        const kind = section.byte();
        const index = section.unsigned();
        module.exports.set(name, { kind, index });
      });
    } else if (id == 9) {
      section.vector(() => {
        const flags = section.unsigned();
        if (flags != 0)
          throw new Error(`an element segment of kind ${flags}, which this reader does not know`);
        const offset = readConstantOffset(section);
        section.vector(() => section.unsigned()).forEach((callee, n) => module.table.set(offset + n, callee));
      });
    } else if (id == 10) {
      bodies = section.vector(() => {
        const length = section.unsigned();
        const start = section.at;
        section.skip(length);
        return [start, start + length];
      });
    }
  }
  module.bodies = bodies.map(([start, end], n) =>
    readBody(new Reader(bytes, start, end), module, module.imports.length + n));
  return module;
}
