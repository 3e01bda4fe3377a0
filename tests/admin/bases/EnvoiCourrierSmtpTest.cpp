// The assistance message's sending: settings the mail services refuse are answered with the
// text asking to complete them before any connection (nothing is ever sent from the tests),
// and the message goes through the program's mail services.
#include <gtest/gtest.h>

#include "admin/bases/EnvoiCourrierSmtp.h"
#include "kernel/Traduire.h"

using namespace brevanor;

namespace {

// The settings' rules are the mail services' (platform/Courrier.h, tested there); here the
// refusal is the text asking to complete them, before any connection.
TEST(EnvoiCourrierSmtp, SettingsAreCheckedBeforeAnyConnection) {
  TParametresSmtp p;
  p.Serveur = "smtps://mail.example.org:465";
  p.Expediteur = "ecole@example.org";
  EXPECT_EQ(VerifierParametresSmtp(p), "");
  p.Serveur = "ftp://mail.example.org";
  EXPECT_EQ(VerifierParametresSmtp(p), TraduireOuCle("FicMenusCompleterParametresConnexion"));
  EXPECT_EQ(brevanor::TesterConnexionSmtp(p), TraduireOuCle("FicMenusCompleterParametresConnexion"));
  EXPECT_EQ(TEnvoiCourrierSmtp(p).Envoyer(TMessageAssistance{}), TraduireOuCle("FicMenusCompleterParametresConnexion"));
}

// A message with usable settings goes through the program's mail services: to its recipient,
// with its body, its identification and the zip under its name.
TEST(EnvoiCourrierSmtp, TheAssistanceMessageGoesThroughTheMailServices) {
  std::vector<platform::TCourrier> envoyes;
  platform::ServicesSmtp().Envoyer = [&](const platform::TParametresSmtp&, const platform::TCourrier& c) {
    envoyes.push_back(c);
    return std::string();
  };
  TParametresSmtp p;
  p.Serveur = "smtps://mail.example.org";
  p.Expediteur = "ecole@example.org";
  TMessageAssistance m;
  m.Destinataire = "<assistance@example.org>";
  m.Sujet = "Base de Lycee";
  m.CorpsHtml = "<html></html>";
  m.Identification = "Brevanor 1.0";
  m.PieceJointe = "/tmp/prive/Lycee.zip";
  m.NomPieceJointe = "Lycee.zip";
  EXPECT_EQ(TEnvoiCourrierSmtp(p).Envoyer(m), "");
  m.Destinataire = "<assistance@example.org>\r\nBcc: x@y.fr";
  EXPECT_FALSE(TEnvoiCourrierSmtp(p).Envoyer(m).empty()) << "a recipient that is not one address is refused";
  platform::RetablirServicesSmtp();
  ASSERT_EQ(envoyes.size(), 1u);
  const platform::TCourrier& c = envoyes[0];
  ASSERT_EQ(c.A.size(), 1u);
  EXPECT_EQ(c.A[0].Adresse, "assistance@example.org");
  EXPECT_EQ(c.Sujet, "Base de Lycee");
  EXPECT_EQ(c.CorpsHtml, "<html></html>");
  EXPECT_EQ(c.Agent, "Brevanor 1.0");
  ASSERT_EQ(c.Joints.size(), 1u);
  EXPECT_EQ(c.Joints[0].Chemin, "/tmp/prive/Lycee.zip");
  EXPECT_EQ(c.Joints[0].Nom, "Lycee.zip");
  EXPECT_EQ(c.Joints[0].Type, "application/zip");
}

}  // namespace
