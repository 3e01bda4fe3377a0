// The run of a transit base: the files chosen read, the tables transferred into the program's
// base in one of its transactions, and the report.
#include <gtest/gtest.h>

#include "exchange/EssaisEchange.h"
#include "exchange/administration/BaseEssaiDbXML.h"

namespace brevanor::essai {
namespace {

std::string ElevesAvecOptions(const std::string& options) {
  std::string r = "<BEE_ELEVES><DONNEES><ELEVES><ELEVE NOM=\"DURAND\"/><ELEVE NOM=\"MARTIN\"/></ELEVES><OPTIONS>";
  for (const std::string& o : {std::string("ANG"), options}) r += "<OPTION><CODE>" + o + "</CODE></OPTION>";
  return r + "</OPTIONS></DONNEES></BEE_ELEVES>";
}

class RunDbXML : public EssaiDbXML {
 protected:
  void SetUp() override {
    EssaiDbXML::SetUp();
    programme = std::make_unique<TProgrammeEssaiDbXML>(Dossier / "ecole.ZOK");
    base = CreerPossede<TBaseEssaiDbXML>();
    base->Transfert = true;
  }
  void TearDown() override {
    base.reset();
    programme.reset();
    EssaiDbXML::TearDown();
  }
  std::string Enregistree() { return programme->Enregistree(); }
  bool Matiere(const std::string& code) { return programme->Matiere(code); }
  bool Executer() {
    bool annule = false;
    base->Executer(annule);
    return annule;
  }
  const std::vector<std::string>& Messages() const { return programme->Messages; }

  std::unique_ptr<TProgrammeEssaiDbXML> programme;
  TPossede<TBaseEssaiDbXML> base;
};

TEST_F(RunDbXML, TheTablesTransferInTheOrderOfTheDefinitions) {
  base->ModeTrace = true;
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("LAT"))};
  EXPECT_FALSE(Executer());
  for (const char* code : {"DURAND", "MARTIN", "ANG", "LAT"}) EXPECT_TRUE(Matiere(code)) << code;
  const std::string journal = base->Journal();
  EXPECT_NE(journal.find("Importation du fichier " + base->Chemins[0] + "\r\n"), std::string::npos) << journal;
  EXPECT_TRUE(journal.ends_with("\r\nLe traitement s'est terminé correctement.\r\n")) << journal;
  // In log mode the window waits for the user, then hides.
  EXPECT_EQ(base->Patience.Fermetures, 1);
  EXPECT_FALSE(base->Patience.Affichee);
  EXPECT_NE(base->Patience.Trace.find("Le traitement s'est terminé correctement.\r\n"), std::string::npos);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RunDbXML, ATransferWhoseSecondTableFailsLeavesTheProgramsBaseAsItWas) {
  const std::string avant = Enregistree();
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("ECHEC"))};
  EXPECT_FALSE(Executer());
  // The students of the first table were written, then undone with the rest.
  EXPECT_FALSE(Matiere("DURAND"));
  EXPECT_FALSE(Matiere("ANG"));
  EXPECT_EQ(Enregistree(), avant);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Le traitement a échoué. | Refus de ECHEC"}));
  EXPECT_FALSE(base->Patience.Affichee);
}

TEST_F(RunDbXML, InLogModeAFailureEndsTheLog) {
  base->ModeTrace = true;
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("ECHEC"))};
  EXPECT_FALSE(Executer());
  EXPECT_TRUE(base->Journal().ends_with("ERREUR : Refus de ECHEC\r\n\r\nERREUR : Le traitement a échoué.\r\n"))
      << base->Journal();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(base->Patience.Fermetures, 1);
}

TEST_F(RunDbXML, AMissingFileStopsTheRunBeforeAnyTransfer) {
  base->Chemins = {(Dossier / "absent.xml").string()};
  EXPECT_FALSE(Executer());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Le traitement a échoué. | Le fichier " + base->Chemins[0] +
                                                " n'existe pas !"}));
}

TEST_F(RunDbXML, ACorruptFileIsReportedAndNothingIsTransferred) {
  base->Chemins = {Fichier("eleves.xml", "<BEE_ELEVES><DONNEES><ELEVES><ELEVE NOM=\"DURAND\"/>")};
  EXPECT_FALSE(Executer());
  EXPECT_FALSE(Matiere("DURAND"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Le traitement a échoué. | eleves.xml est corrompu."}));
}

TEST_F(RunDbXML, AChoiceCancelledReadsAndTransfersNothing) {
  base->ModeTrace = true;
  EXPECT_TRUE(Executer());
  EXPECT_TRUE(base->Journal().ends_with("\r\nLe traitement s'est terminé correctement.\r\n"));
  EXPECT_EQ(base->Patience.Fermetures, 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RunDbXML, OnlyTheTableClassesKeptAreTransferred) {
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("LAT"))};
  base->ClassesRetenues.emplace();
  EXPECT_FALSE(Executer());
  EXPECT_FALSE(Matiere("DURAND"));
  base = CreerPossede<TBaseEssaiDbXML>();
  base->Transfert = true;
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("ECHEC"))};
  TBaseDbXML::AjouterClasse(base->ClassesExclues, TTableEssai::ClasseStatique());
  EXPECT_FALSE(Executer());
  EXPECT_FALSE(Matiere("DURAND"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RunDbXML, AFileNotChosenIsSkipped) {
  base->ModeTrace = true;
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("LAT"))};
  struct TBaseNonChoisie : TBaseEssaiDbXML {
    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& d) override {
      TBaseEssaiDbXML::ChoisirFichiers(fichiers, d);
      for (auto& f : fichiers) f->Choisi = false;
      return true;
    }
  };
  auto nonChoisie = CreerPossede<TBaseNonChoisie>();
  nonChoisie->ModeTrace = true;
  nonChoisie->Transfert = true;
  nonChoisie->Chemins = base->Chemins;
  bool annule = true;
  nonChoisie->Executer(annule);
  EXPECT_FALSE(annule);
  EXPECT_FALSE(Matiere("DURAND"));
  EXPECT_EQ(nonChoisie->Journal().find("Importation du fichier"), std::string::npos);
  EXPECT_TRUE(nonChoisie->Journal().ends_with("Le traitement s'est terminé correctement.\r\n"));
}

TEST_F(RunDbXML, TheSameLineShownTwiceIsTracedOnceInTheWindow) {
  base->ModeTrace = true;
  base->Tracer(0, "Ligne", true);
  base->Tracer(0, "Ligne", true);
  base->Tracer(1, "Ligne", false);
  EXPECT_EQ(base->Journal(), "Ligne\r\nLigne\r\nWARNING : Ligne\r\n");
  EXPECT_EQ(base->Patience.Trace, "Ligne\r\n");
  // A status without the log bit is not logged; 136 is a warning shown.
  TPossede<TErreurStatut> quatre(Creer<TErreurStatut>("Quatre", 4));
  TPossede<TErreurStatut> affiche(Creer<TErreurStatut>("Affiché", 136));
  base->TracerStatut(quatre.get());
  base->TracerStatut(affiche.get());
  EXPECT_EQ(base->Journal(), "Ligne\r\nLigne\r\nWARNING : Ligne\r\nWARNING : Affiché\r\n");
  EXPECT_EQ(base->Patience.Trace, "Ligne\r\nWARNING : Affiché\r\n");
}

TEST_F(RunDbXML, FilesAreFoundByTheirRootWhateverTheCase) {
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("LAT"))};
  base->Transfert = false;
  EXPECT_TRUE(Executer());
  // The file objects live for the run only.
  EXPECT_EQ(base->FichierDeRacine("bee_eleves"), nullptr);
  base->Fichiers.push_back(std::make_unique<TFichierEleves>());
  EXPECT_EQ(base->FichierDeRacine("bee_eleves"), base->Fichiers.back().get());
  EXPECT_EQ(base->FichierDeRacine("BEE_NOMENCLATURES"), nullptr);
  EXPECT_EQ(base->GetNom(), "TBaseEssaiDbXML");
}

TEST_F(RunDbXML, ATransferErrorNamesTheRecord) {
  base->Chemins = {Fichier("eleves.xml", ElevesAvecOptions("LAT"))};
  base->Transfert = false;
  (void)Executer();
  TArticle* a = base->Table(TEleveEssai::ClasseStatique())->ArticleDeNumero(1);
  TPossede<TErreurStatut> e(static_cast<TArticleDbXML*>(a)->ErreurTransfert());
  EXPECT_EQ(e->GetStatut(), 72);
  EXPECT_EQ(e->Message().rfind("TEleveEssai - Erreur lors du transfert vers Brevanor - ", 0), 0u) << e->Message();
  EXPECT_NE(e->Message().find("DURAND"), std::string::npos) << e->Message();
}

}  // namespace
}  // namespace brevanor::essai
