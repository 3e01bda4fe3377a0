#pragma once
// Downloads over HTTPS into memory, and the SHA-256 digest that checks what was fetched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether an address may be fetched: https, or plain http to a loopback host (localhost,
// 127.0.0.0/8, ::1).
bool AdresseTelechargeable(const std::string& adresse);

// Fetches the address (no proxy, no redirection, certificates always checked) and answers
// the body. Nil unless the address may be fetched, the server answered 200 with a
// Content-Length of at most tailleMaximale bytes, and exactly that many bytes came.
std::optional<std::string> Telecharger(const std::string& adresse, const std::string& agent,
                                       std::uint64_t tailleMaximale);

// The text with every byte outside the unreserved characters of addresses written "%XX".
std::string EncoderPourAdresse(std::string_view texte);

// The SHA-256 digest of the data in lower-case hexadecimal (64 characters).
std::string Sha256Hex(std::string_view donnees);

}  // namespace platform
