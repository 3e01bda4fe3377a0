// The SMTP sending's settings: only smtps, or smtp with STARTTLS, to a host without user part,
// with a sender address; refused settings are answered before any connection (nothing is
// ever sent from the tests).
#include <gtest/gtest.h>

#include "admin/bases/EnvoiCourrierSmtp.h"

using namespace brevanor;

namespace {

TEST(EnvoiCourrierSmtp, SettingsAreCheckedBeforeAnyConnection) {
  struct Cas {
    const char* Serveur;
    const char* Expediteur;
    bool Valide;
  } cas[] = {{"smtps://mail.example.org:465", "ecole@example.org", true},
             {"smtp://mail.example.org:587", "ecole@example.org", true},
             {"ftp://mail.example.org", "ecole@example.org", false},
             {"http://mail.example.org", "ecole@example.org", false},
             {"smtps://", "ecole@example.org", false},
             {"smtps://user@mail.example.org", "ecole@example.org", false},
             {"smtps://mail.example.org\r\nRCPT", "ecole@example.org", false},
             {"smtps://mail.example.org", "", false},
             {"smtps://mail.example.org", "ecole@example.org\r\nBcc: x@y", false}};
  for (const Cas& c : cas) {
    TParametresSmtp p;
    p.Serveur = c.Serveur;
    p.Expediteur = c.Expediteur;
    EXPECT_EQ(VerifierParametresSmtp(p).empty(), c.Valide) << c.Serveur << " " << c.Expediteur;
    if (!c.Valide) {
      TEnvoiCourrierSmtp envoi(p);
      EXPECT_FALSE(envoi.Envoyer(TMessageAssistance{}).empty());
    }
  }
}

}  // namespace
