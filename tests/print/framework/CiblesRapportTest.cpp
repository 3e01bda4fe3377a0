/*
 * Checks the list that holds print targets by slot, the question asked before large print runs,
 * and the names and paths of PDF files. A stub target counts its own destructions, which shows
 * when the list frees what it was given. Options make a round trip through a property bag, under a
 * node named after the slot. The name and path checks work on strings, except that the path test
 * needs real folders and a real link on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OutilsImpression.h"
#include "print/framework/CiblesRapport.h"

using namespace brevanor;

namespace {

class TCibleListe : public TCibleRapport {
 public:
  // The counter belongs to the caller and has to outlive the target, whose destructor writes to
  // it.
  TCibleListe(TRapport* r, int* liberees) : TCibleRapport(r), Liberees(liberees) {}
  ~TCibleListe() override { ++*Liberees; }
  int* Liberees;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override { return {}; }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(96, 96);
  }
  TPossede<TPageEnregistree> CreerPage() override { return essai::PageUnitaire(); }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return false; }
};

TEST(ListeCibleRapport, SlotsOwnTheirTargetsAndTheirNodes) {
  TContexteImpression contexte;
  TRapport rapport(contexte);
  int liberees = 0;
  TListeCibleRapport liste;
  // Construire runs once the object is complete, so that virtual calls made from it reach the
  // overrides of TCibleListe. The release hands the target over to an owner of the base type,
  // whose virtual destructor still updates the counter.
  auto cible = [&] {
    auto c = CreerPossede<TCibleListe>(&rapport, &liberees);
    c->Construire();
    return TPossede<TCibleRapport>(c.release());
  };
  liste.SetCible(cible(), 3);
  EXPECT_EQ(liste.GetCible(0), nullptr);
  EXPECT_EQ(liste.GetCible(5), nullptr);
  ASSERT_NE(liste.GetCible(3), nullptr);
  liste.SetCible(cible(), 3);
  EXPECT_EQ(liberees, 1);  // the former one is freed
  EXPECT_EQ(TListeCibleRapport::GetNomOptions(1), "OptionsCibleImprimante");
  EXPECT_EQ(TListeCibleRapport::GetNomOptions(4), "OptionsCiblePublication");
  EXPECT_EQ(TListeCibleRapport::GetNomOptions(0), "");

  // Written under its node, read back from it; a node missing leaves the options alone.
  auto& options = static_cast<TOptionsCiblePDF&>(*liste.GetCible(3)->Options);
  options.UnDocumentParRessource = true;
  auto sac = CreerPossede<TProprietes>();
  liste.EcrireOptions(*sac);
  EXPECT_TRUE(sac->Existe("OptionsCiblePDF"));
  EXPECT_FALSE(sac->Existe("OptionsCibleImprimante"));
  // Changed after writing, so that the true found below can only come from the bag.
  options.UnDocumentParRessource = false;
  liste.LireOptions(*sac);
  EXPECT_TRUE(options.UnDocumentParRessource);
  liste.SetCible(cible(), 1);
  liste.LireOptions(*sac);  // no node for the printer: nothing raised
  liste.Vider();
  // One freed by the replacement, then the targets of slots 1 and 3.
  EXPECT_EQ(liberees, 3);
}

TEST(CiblesRapport, ConfirmationAboveTheThreshold) {
  TOptionsCibleImprimante o;
  o.DemanderConfirmation = true;
  o.SeuilConfirmation = 10;
  // The threshold itself does not ask, only a count above it. A threshold of 0 turns the question
  // off, and so does the flag.
  EXPECT_FALSE(ConfirmationDemandee(o, 10));
  EXPECT_TRUE(ConfirmationDemandee(o, 11));
  o.SeuilConfirmation = 0;
  EXPECT_FALSE(ConfirmationDemandee(o, 500));
  o.SeuilConfirmation = 10, o.DemanderConfirmation = false;
  EXPECT_FALSE(ConfirmationDemandee(o, 500));
}

TEST(CiblesRapport, FileNamesSafeAndBounded) {
  struct Cas {
    std::string Nom, Attendu;
  } cas[] = {{"Élève 3/A:B", "Eleve 3AB"}, {"Liste\x01\x1f des <classes>?", "Liste des classes"},
             {"", "Document sans nom"},    {".", "Document sans nom"},
             {"..", "Document sans nom"},  {"../..", "...."}};
  for (const Cas& c : cas) EXPECT_EQ(NomFichierPDFImp(c.Nom), c.Attendu) << c.Nom;

  EXPECT_EQ(NomDocumentPDFImp("Liste", "6A", true), "Liste 6A.pdf");
  EXPECT_EQ(NomDocumentPDFImp("Liste", "6A", false), "Liste.pdf");
  EXPECT_EQ(NomDocumentPDFImp("Liste", "6/B", true), "Liste 6B.pdf");
  const std::string long_(300, 'x');
  const std::string n = NomDocumentPDFImp(long_, "6A", true);
  // The first part gives way, not the end: " 6A.pdf" takes 7 bytes, which leaves 248 for the x's.
  EXPECT_EQ(n.size(), 255u);
  EXPECT_TRUE(n.ends_with("x 6A.pdf"));
  // A character of two bytes is never cut in two.
  const std::string accents = std::string(250, 'x') + "éé";
  const std::string a = NomDocumentPDFImp(accents, "", false);
  EXPECT_LE(a.size(), 255u);
  // ".pdf" leaves 251 bytes. The first "é" would need bytes 251 and 252, so it goes whole and the
  // name has 254.
  EXPECT_EQ(a, std::string(250, 'x') + ".pdf");
}

TEST(CiblesRapport, PathsLeavingTheFolderRefused) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "brevanor-cibles-essai";
  // Clears what an interrupted run may have left; making the link would throw if it were already
  // there.
  fs::remove_all(dossier);
  fs::create_directories(dossier / "PDF");
  // The link sits inside PDF but leads to its parent, so only a check that resolves links can
  // refuse it.
  fs::create_directory_symlink(dossier, dossier / "PDF" / "lien");
  const std::string d = (dossier / "PDF").string();
  // The file does not exist: a path has to be judged before anything is written to it.
  EXPECT_TRUE(CheminDansDossierImp(d, d + "/Liste 6A.pdf"));
  EXPECT_TRUE(CheminDansDossierImp(d + "/", d + "/Liste.pdf"));
  EXPECT_FALSE(CheminDansDossierImp(d, d + "/../Liste.pdf"));
  EXPECT_FALSE(CheminDansDossierImp(d, d + "/lien/Liste.pdf"));  // through the link, outside
  EXPECT_FALSE(CheminDansDossierImp(d, d));
  // The folder's path is a plain text prefix of this one, so whole path components have to be
  // compared.
  EXPECT_FALSE(CheminDansDossierImp(d, d + "x/Liste.pdf"));
  fs::remove_all(dossier);
}

}  // namespace
