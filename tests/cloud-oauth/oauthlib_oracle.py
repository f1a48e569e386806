#!/usr/bin/python3
"""Signs each case of a JSON file with python3-oauthlib: an implementation
independent of ours. Prints one JSON list of {base, signature} per case."""
import json
import sys

from oauthlib.oauth1 import Client, SIGNATURE_TYPE_AUTH_HEADER
from oauthlib.oauth1.rfc5849 import signature as sig
from urllib.parse import unquote


def header_fields(value):
    fields = {}
    for item in value[len("OAuth "):].split(", "):
        name, quoted = item.split("=", 1)
        fields[name] = unquote(quoted.strip('"'))
    return fields


def sign(case):
    body = case.get("body") or None
    headers = {"Content-Type": "application/x-www-form-urlencoded"} if body else {}
    client = Client(case["consumer_key"], client_secret=case["consumer_secret"],
                    resource_owner_key=case.get("token_key"),
                    resource_owner_secret=case.get("token_secret"),
                    verifier=case.get("verifier"),
                    signature_type=SIGNATURE_TYPE_AUTH_HEADER,
                    nonce=case["nonce"], timestamp=case["timestamp"])
    body_pairs = [tuple(p) for p in body] if body else None
    uri, signed_headers, _ = client.sign(case["url"], http_method=case["method"],
                                         body=body_pairs, headers=headers)
    fields = header_fields(signed_headers["Authorization"])
    params = sig.collect_parameters(uri_query=case["url"].partition("?")[2].partition("#")[0],
                                    body=body_pairs or [], headers=signed_headers)
    base = sig.signature_base_string(case["method"], sig.base_string_uri(case["url"]),
                                     sig.normalize_parameters(params))
    return {"base": base, "signature": fields["oauth_signature"]}


with open(sys.argv[1], encoding="utf-8") as f:
    cases = json.load(f)
print(json.dumps([sign(c) for c in cases]))
