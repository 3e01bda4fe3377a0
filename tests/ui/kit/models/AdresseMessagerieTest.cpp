/*
 * Checks a table of addresses against the mailto link each should give, or against a refusal with
 * no value when the text is empty or holds a control character.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/AdresseMessagerie.h"

namespace brevanor::identite {
namespace {

TEST(AdresseMessagerie, MailtoWithTheAddressEncoded) {
  struct Cas {
    // A std::string, not a char pointer, so the case built with length 7 keeps its final zero
    // byte: six characters, then the NUL.
    std::string Adresse;
    const char* Attendu;  // nullptr: refused
  } cas[] = {
      {"jean.dupont@ecole.fr", "mailto:jean.dupont@ecole.fr?subject= &body="},
      {"a+b_c~d-e@x.fr", "mailto:a+b_c~d-e@x.fr?subject= &body="},
      // What could add headers, end the address or hide a fragment is encoded.
      {"a@x.fr?bcc=b@y.fr&body=z", "mailto:a@x.fr%3Fbcc%3Db@y.fr%26body%3Dz?subject= &body="},
      {"a b#%@x.fr", "mailto:a%20b%23%25@x.fr?subject= &body="},
      {"élève@x.fr", "mailto:%C3%A9l%C3%A8ve@x.fr?subject= &body="},
      {"", nullptr},
      {"a@x.fr\r\nbcc: b@y.fr", nullptr},
      {std::string("a@x.fr\0", 7), nullptr},
      {"a@x.fr\x7F", nullptr},
      {"a@x.fr\xC2\x85", nullptr},
  };
  for (const Cas& c : cas) {
    const auto r = AdresseMessagerie(c.Adresse);
    if (c.Attendu) {
      ASSERT_TRUE(r.has_value()) << c.Adresse;
      EXPECT_EQ(*r, c.Attendu);
    } else {
      EXPECT_FALSE(r.has_value()) << c.Adresse;
    }
  }
}

}  // namespace
}  // namespace brevanor::identite
