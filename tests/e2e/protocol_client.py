#!/usr/bin/env python3
"""A client of the application server written from docs/protocol.md alone, with its own
small CBOR codec: starts ravlinc-appserver, calls every method and checks the answers. Each
answer is read again by cbor2, a complete decoder, which a lenient codec of one's own cannot
stand in for.
Usage: protocol_client.py PATH-OF-ravlinc-appserver"""
import io
import os
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

try:
    import cbor2
except ImportError:
    sys.exit('protocol client: the Python module cbor2 is missing (Debian: python3-cbor2, which scripts/bootstrap installs)')


class Undefined:
    pass


UNDEFINED = Undefined()


class Tag:
    def __init__(self, number, value):
        self.number, self.value = number, value


def head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    for extra, fmt in ((24, '>B'), (25, '>H'), (26, '>I'), (27, '>Q')):
        if n < 1 << (8 * struct.calcsize(fmt)):
            return bytes([major << 5 | extra]) + struct.pack(fmt, n)


def encode(v):
    if v is UNDEFINED:
        return b'\xf7'
    if v is None:
        return b'\xf6'
    if v is True or v is False:
        return b'\xf5' if v else b'\xf4'
    if isinstance(v, int):
        return head(0, v) if v >= 0 else head(1, -1 - v)
    if isinstance(v, float):
        return b'\xfb' + struct.pack('>d', v)
    if isinstance(v, str):
        b = v.encode('utf-8')
        return head(3, len(b)) + b
    if isinstance(v, bytes):
        return head(2, len(v)) + v
    if isinstance(v, list):
        return head(4, len(v)) + b''.join(encode(x) for x in v)
    if isinstance(v, dict):
        return head(5, len(v)) + b''.join(encode(k) + encode(x) for k, x in v.items())
    if isinstance(v, Tag):
        return head(6, v.number) + encode(v.value)
    raise TypeError(v)


def decode(b, i=0):
    ib = b[i]
    major, info = ib >> 5, ib & 31
    i += 1
    if major == 7:
        if info == 20: return False, i
        if info == 21: return True, i
        if info == 22: return None, i
        if info == 23: return UNDEFINED, i
        if info == 27: return struct.unpack('>d', b[i:i + 8])[0], i + 8
        if info == 26: return struct.unpack('>f', b[i:i + 4])[0], i + 4
        raise ValueError('simple %d' % info)
    if info < 24:
        n = info
    else:
        size = {24: 1, 25: 2, 26: 4, 27: 8}[info]
        n = int.from_bytes(b[i:i + size], 'big')
        i += size
    if major == 0: return n, i
    if major == 1: return -1 - n, i
    if major == 2: return b[i:i + n], i + n
    if major == 3: return b[i:i + n].decode('utf-8'), i + n
    if major in (4, 5):
        items = []
        for _ in range(n * (2 if major == 5 else 1)):
            x, i = decode(b, i)
            items.append(x)
        return (items if major == 4 else dict(zip(items[::2], items[1::2]))), i
    x, i = decode(b, i)
    return Tag(n, x), i


def date(days):
    """A date-time: days since 1899-12-30, as tag 1 seconds since 1970-01-01."""
    return Tag(1, (days - 25569) * 86400.0)


def from_one(items):
    """An array numbered from 1."""
    return Tag(29282, [[[1, len(items)]], items])


class Client:
    def __init__(self, port):
        self.sock = socket.create_connection(('127.0.0.1', port), timeout=30)
        self.next_id = 1

    def send(self, message):
        payload = encode(message)
        self.sock.sendall(struct.pack('>I', len(payload)) + payload)

    def receive(self):
        def exactly(n):
            data = b''
            while len(data) < n:
                chunk = self.sock.recv(n - len(data))
                if not chunk:
                    raise EOFError('server closed')
                data += chunk
            return data
        (length,) = struct.unpack('>I', exactly(4))
        payload = exactly(length)
        message, end = decode(payload)
        assert end == length
        check(well_formed(payload), 'the answer is well-formed CBOR: %r' % payload)
        return message

    def open(self, cls):
        self.send({'op': 'open', 'class': cls})
        return self.receive()

    def call(self, method, *args):
        self.next_id += 1
        self.send({'op': 'call', 'id': self.next_id, 'method': method, 'args': list(args)})
        answer = self.receive()
        assert answer['id'] == self.next_id, answer
        if answer['op'] == 'error':
            raise RuntimeError(answer['message'])
        assert answer['op'] == 'result', answer
        return answer['value']

    def rows(self, provider):
        self.next_id += 1
        self.send({'op': 'rows', 'id': self.next_id, 'provider': provider})
        answer = self.receive()
        assert answer['op'] == 'result', answer
        return answer['value']


def well_formed(payload):
    """Whether cbor2 reads the payload as exactly one data item."""
    stream = io.BytesIO(payload)
    try:
        cbor2.CBORDecoder(stream).decode()
    except cbor2.CBORDecodeError:
        return False
    return stream.tell() == len(payload)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def session(port):
    c = Client(port)
    check(c.open('No.Such.Class')['op'] == 'error', 'unknown class refused')
    check(c.open('ReportCounterS.dmReportCounter') == {'op': 'ready'}, 'ready')

    header = from_one(['RAVLIN', 12, 1, 'DEMO', 'DS', 'demo', date(46003.5), 'RAVLINS.Class1', 'R', 0,
                       date(46003.5), ''])
    record = [header, from_one([['供应商', 'sp01']]), from_one([[4, 'A', 'Z']])]
    reference = c.call('Request', record)
    check(re.fullmatch('[A-Za-z0-9]{8,}', reference) and reference.upper() != 'ERROR', 'Request: ' + reference)
    check(c.call('ErrorDescript') == '', 'no error yet')
    check(c.call('Request', 'not a record') == 'ERROR', 'bad record refused')
    check(c.call('ErrorDescript') != '', 'ErrorDescript says why')

    running = c.call('Request1', record, 'PC-PY')
    check(len(running) >= 8, 'Request1')
    check(c.call('UpdateStatus1', running, ['line 1', 'line 2'], date(46003.75)) is UNDEFINED, 'UpdateStatus1')

    power = c.call('GetPower', ['demo', 'DS', 'RAVLIN', ''])
    check(len(power) == 6 and power[0] == 'Y' and power[1].split(',')[3][6:8] == 'YY', 'GetPower: %r' % power)
    nobody = c.call('GetPower', ['demo', 'NOBODY', 'RAVLIN', ''])
    check(len(nobody) == 6 and nobody[0] == 'N', 'GetPower for an unknown user')

    check(c.call('InsertConTable', ['方案', 'DS', '20261212', 'RAVLIN', 'sp01.style;', 'sp_Range\x03A\x03Z\r\n', False]) == '',
          'InsertConTable')
    check(c.call('InsertConTable', ['方案', 'DS', '20261212', 'RAVLIN', 'x;', 'y', False]) != '', 'no silent replace')
    check(c.call('LoadTable', ['DS', 'RAVLIN']) is UNDEFINED, 'LoadTable')
    fields, rows = c.rows('pvdConSave')
    check([f[0] for f in fields] == ['NCONDITION', 'CREATOR', 'PROGRAMME', 'SCONDITION', 'VCONDITION', 'CREATE_DATE'],
          'fields %r' % fields)
    check(len(rows) == 1 and rows[0][0] == '方案', 'rows %r' % rows)
    check(c.call('AS_GetRecords', 'pvdConSave')[1] == rows, 'AS_GetRecords')
    check(c.call('ChangeConName', ['方案', 'DS', 'RAVLIN'], ['新方案', 'DS', 'RAVLIN']) == '', 'ChangeConName')
    check(c.call('DeleteConTable', ['新方案', 'DS', 'RAVLIN']) == '', 'DeleteConTable')
    check(c.rows('pvdConSave')[1] == [], 'deleted')
    try:
        c.call('NoSuchMethod')
        check(False, 'unknown method refused')
    except RuntimeError:
        pass
    return reference


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        log_path = os.path.join(folder, 'serve.log')
        with open(log_path, 'w') as log:
            server = subprocess.Popen([program, 'serve', '--listen', '127.0.0.1:0', '--database',
                                       'sqlite:' + os.path.join(folder, 'py.db')], stdout=log, stderr=log)
        try:
            port = None
            for _ in range(300):
                match = re.search(r'listening on 127\.0\.0\.1:(\d+)', open(log_path).read())
                if match:
                    port = int(match.group(1))
                    break
                time.sleep(0.05)
            check(port, 'the service started')
            reference = session(port)
            server.send_signal(signal.SIGTERM)
            check(server.wait(30) == 0, 'SIGTERM exits 0')
            shown = subprocess.run([program, 'jobs', 'show', reference, '--database', 'sqlite:' + os.path.join(folder, 'py.db')],
                                   capture_output=True, text=True)
            check(shown.returncode == 0 and reference in shown.stdout, 'the job is stored')
        finally:
            if server.poll() is None:
                server.kill()
    print('protocol client: every method answered as documented')


if __name__ == '__main__':
    main()
