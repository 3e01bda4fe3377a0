// The e-mail target: laid out like the printer through the printer target's options, its own
// e-mail options, and the report handed to the mail subsystem.
#include <gtest/gtest.h>

#include <filesystem>

#include "print/framework/CiblesRapport.h"
#include "OutilsCibles.h"
#include "print/framework/ImpressionDessin.h"
#include "print/outputs/CibleMail.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

// The mail subsystem as a recorder: what it was handed, at the time it was.
class TEnvoiMailEssai : public IEnvoiRapportMail {
 public:
  struct TEnvoi {
    std::int32_t PagesRapport = 0, PremierePage = 0, DernierePage = 0;
    std::vector<std::pair<std::string, std::vector<std::uint32_t>>> Documents;
    const TOptionsCibleEmail* Options = nullptr;
    bool PagesOuvertes = true;
  };
  std::vector<TEnvoi> Envois;
  bool Reponse = true;
  bool EnvoyerRapport(TRapport& rapport, const TListeDocuments& documents, TOptionsCibleEmail& options) override {
    TEnvoi e{rapport.NombrePages(), documents.PremierePage, documents.DernierePage, {}, &options, rapport.PagesOuvertes()};
    for (std::int32_t i = 0; i < documents.NombreDocuments(); ++i) {
      std::vector<std::uint32_t> pages;
      for (std::uint32_t k = 1; k <= documents.GetPages(i).Nombre(); ++k) pages.push_back(documents.GetPages(i).Element(k));
      e.Documents.emplace_back(documents.GetNomDocument(i), pages);
    }
    Envois.push_back(e);
    return Reponse;
  }
};

// A printer that writes a PDF at 300 dpi stands for the device; the e-mail target prints
// through the printer target's options.
class CibleMail : public ::testing::Test {
 protected:
  CibleMail()
      : imprimante(TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                      .ParDefaut = [] { return std::string("Essai"); },
                                      .Resolution = [](const std::string&) { return 300; }}) {
    fichier = fs::temp_directory_path() / ("brevanor-mail-" + std::to_string(::getpid()) + ".pdf");
    imprimante.FichierPdf = fichier.string();
    rapport = CreerPossede<TRapport>(contexte);
    auto cibleImprimante = CreerPossede<TCibleRapportImprimante>(rapport.get(), imprimante);
    cibleImprimante->Construire();
    auto cibleMail = CreerPossede<TCibleRapportMailImprimante>(rapport.get(), imprimante);
    cibleMail->Construire();
    cibleMail->SetOptionsImprimante(*cibleImprimante);
    cibleMail->Envoi = &envoi;
    mail = cibleMail.get();
    cibles.SetCible(std::move(cibleImprimante), 1);
    cibles.SetCible(std::move(cibleMail), 2);
    rapport->SetCible(mail, 2);
    rapport->Options().Orientation = 0;
    rapport->Options().EnteteDate = false;
    Creer<essai::TImprimablePages>(*rapport, 6);
  }
  ~CibleMail() override {
    rapport->Terminer();
    fs::remove(fichier);
  }
  TZoKPrinter imprimante;
  fs::path fichier;
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TListeCibleRapport cibles;
  TCibleRapportMailImprimante* mail = nullptr;
  TEnvoiMailEssai envoi;
};

TEST_F(CibleMail, SendingToEmailIgnoresThePageRangeAndLaysTheReportOutAgain) {
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 6);
  // As the preview sends to e-mail: a range chosen, then the run ended for the target.
  rapport->SetPagesAImprimer(2, 3);
  rapport->TerminerCible();
  ASSERT_EQ(rapport->NombrePages(), 0);
  EXPECT_TRUE(rapport->Executer());
  ASSERT_EQ(envoi.Envois.size(), 1u);
  const auto& e = envoi.Envois[0];
  EXPECT_EQ(e.PagesRapport, 6);  // laid out again, whole
  EXPECT_FALSE(e.PagesOuvertes);
  EXPECT_EQ(e.PremierePage, 1);
  EXPECT_EQ(e.DernierePage, 6);
  ASSERT_EQ(e.Documents.size(), 1u);
  EXPECT_EQ(e.Documents[0].second, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(e.Options, &mail->GetOptionsEmail());
  EXPECT_EQ(rapport->NombrePages(), 0);  // the run ended

  // Not sent, or no mail subsystem: false, the run ended all the same.
  envoi.Reponse = false;
  rapport->Preparer();
  EXPECT_FALSE(rapport->Executer());
  EXPECT_EQ(rapport->NombrePages(), 0);
  mail->Envoi = nullptr;
  EXPECT_FALSE(rapport->Executer());
  EXPECT_EQ(envoi.Envois.size(), 2u);
  EXPECT_EQ(rapport->NombrePages(), 0);
}

TEST_F(CibleMail, PrinterOptionsSharedWithThePrinterTargetEmailOptionsItsOwn) {
  auto& options = static_cast<TOptionsCibleImprimante&>(*cibles.GetCible(1)->Options);
  EXPECT_EQ(&mail->OptionsImprimante(), &options);
  options.Copies = 3;
  options.MargesPeripherique = TMarges(0.4, 0.3, 0, 0);
  rapport->Preparer();
  const auto& entree = imprimante.Imprimantes().at(static_cast<std::size_t>(imprimante.IndiceImprimante()));
  ASSERT_TRUE(entree.Peripherique->Reglages);
  EXPECT_EQ(DecoderReglages(*entree.Peripherique->Reglages).Copies, 3);  // applied from the printer target's options
  // The body starts past the shared device border (1 cm margin less the 0.4 cm border).
  const TConvertisseurUnitesImp c(300, 300);
  EXPECT_EQ(rapport->Origine.X, c.CentimetresEnPixelsX(1.0) - c.CentimetresEnPixelsX(0.4));
  rapport->Terminer();

  // The node "OptionsCibleMailImprimante" holds the e-mail options, not the printer's.
  mail->GetOptionsEmail().TypeDocument = 0;
  auto sac = CreerPossede<TProprietes>();
  cibles.EcrireOptions(*sac);
  TProprietes& noeud = *sac->Lire("OptionsCibleMailImprimante").Proprietes();
  EXPECT_TRUE(noeud.Existe("TypeDocument"));
  EXPECT_FALSE(noeud.Existe("Copies"));
  mail->GetOptionsEmail().TypeDocument = 1;
  cibles.LireOptions(*sac);
  EXPECT_EQ(mail->GetOptionsEmail().TypeDocument, 0);

  // A target without printer options changes nothing; the printer target freed first leaves
  // the e-mail target its options.
  TCibleRapportMailImprimante& m = *mail;
  cibles.SetCible(nullptr, 1);
  EXPECT_EQ(m.OptionsImprimante().Copies, 3);
}

}  // namespace
