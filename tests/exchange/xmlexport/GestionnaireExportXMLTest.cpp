// The run of an export: what is written, what the run answers, and where the file goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "exchange/xmlexport/GestionnaireExportXML.h"

namespace brevanor {
namespace {

// A base whose whole file is a root carrying the establishment's code.
class TBaseRunEssai : public TBaseExportSCONET {
  BV_CLASSE(TBaseRunEssai)

 public:
  TBaseRunEssai() : TBaseExportSCONET("TBaseRunEssai", "ZOK") {}
  void DeclarerTables() override {}
  void ExporterXML(IFormatter* formatter) override {
    IFormatterExportXML& f = FormatterExportXML(formatter);
    f.CreerRacine("IMPORT_ELEVES");
    f.AjouterNoeud("UAJ", GetUAJ());
  }
};
BV_DEFINIR_CLASSE(TBaseRunEssai, TBaseExportSCONET)

class TGestionnaireEssai : public TGestionnaireExportXML {
  BV_CLASSE(TGestionnaireEssai)

 public:
  std::function<TErreur*(TGestionnaireEssai&)> Remplir = [](TGestionnaireEssai&) { return nullptr; };
  bool Ecrire = true;
  std::size_t ErreursVuesEnEcrivant = 0;
  int BasesCreees = 0;

 protected:
  bool DoitEcrire() override {
    const auto toutes = GetErreurs()->ToutesLesErreurs();
    ErreursVuesEnEcrivant = toutes ? toutes->size() : 0;
    return Ecrire;
  }
  TBaseExportXML* CreerBase() override {
    TGestionnaireExportXML::CreerBase();
    ++BasesCreees;
    auto* base = Creer<TBaseRunEssai>();
    base->SetUAJ("1234567A");
    return base;
  }
  TErreur* RemplirTables() override { return Remplir(*this); }
  IFenetrePatienceImport* FenetrePatience() override { return nullptr; }
};
BV_DEFINIR_CLASSE(TGestionnaireEssai, TGestionnaireExportXML)

const std::string Attendu =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<IMPORT_ELEVES>\n"
    "    <UAJ>1234567A</UAJ>\n"
    "</IMPORT_ELEVES>\n";

TEST(GestionnaireExportXML, UnRunSansErreurEcritLaBaseEtLesErreursDeVerificationNeLArretentPas) {
  TPossede<TGestionnaireEssai> g(Creer<TGestionnaireEssai>());
  g->Remplir = [](TGestionnaireEssai& s) {
    s.AjouterErreur(Creer<TErreurExportXML>("TEleve", 3, 7, "pas d'info"));
    return nullptr;
  };
  EXPECT_EQ(g->Executer(), nullptr);
  EXPECT_EQ(g->ErreursVuesEnEcrivant, 1u);
  EXPECT_EQ(g->GetErreurs(), nullptr);  // the run's list lives only during the run
  EXPECT_EQ(g->GetFormatter()->Texte(), Attendu);
  EXPECT_FALSE(g->GetTraceur()->GetActif());
  // A second run makes a new base and writes the file afresh.
  EXPECT_EQ(g->Executer(), nullptr);
  EXPECT_EQ(g->BasesCreees, 2);
  EXPECT_EQ(g->GetFormatter()->Texte(), Attendu);
  g->AjouterErreur(Creer<TErreurExportXML>("TEleve", 1, 1, "x"));  // no run: dropped
}

TEST(GestionnaireExportXML, LeResultatDuRemplissageOuLExceptionDevientCeluiDuRun) {
  const struct {
    const char* cas;
    std::function<TErreur*(TGestionnaireEssai&)> remplir;
    std::string message;
  } cas[] = {
      {"erreur", [](TGestionnaireEssai&) -> TErreur* { return Creer<TErreur>("tables incomplètes"); },
       "tables incomplètes"},
      {"exception d'export",
       [](TGestionnaireEssai&) -> TErreur* {
         throw ExceptionTypeRNE("Erreur de format", "TEleve", "NOM", 12, 4);
       },
       "NOM"},
      {"autre exception", [](TGestionnaireEssai&) -> TErreur* { throw std::runtime_error("disque"); }, "disque"},
  };
  for (const auto& c : cas) {
    TPossede<TGestionnaireEssai> g(Creer<TGestionnaireEssai>());
    g->Remplir = c.remplir;
    TPossede<TErreur> r(g->Executer());
    ASSERT_NE(r, nullptr) << c.cas;
    EXPECT_EQ(r->Message(), c.message) << c.cas;
    EXPECT_TRUE(g->GetFormatter()->GetNoeudCourant().EstNul()) << c.cas;  // nothing written
    if (auto* e = dynamic_cast<TErreurExportXML*>(r.get()); e != nullptr) {
      EXPECT_EQ(e->NomClasse, "TEleve");
      EXPECT_EQ(e->NumeroArticle, 12);
      EXPECT_EQ(e->NumeroChamp, 4);
    }
    if (auto* s = dynamic_cast<TErreurStatut*>(r.get()); s != nullptr) EXPECT_EQ(s->GetStatut(), 4);
  }
  TPossede<TGestionnaireEssai> sansEcriture(Creer<TGestionnaireEssai>());
  sansEcriture->Ecrire = false;
  EXPECT_EQ(sansEcriture->Executer(), nullptr);
  EXPECT_TRUE(sansEcriture->GetFormatter()->GetNoeudCourant().EstNul());
}

TEST(GestionnaireExportXML, SauvegarderDansUnDossierGardeLeNomCalculeSinonLeCheminTelQuel) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("gestion-xml-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier / "choisi");
  TPossede<TGestionnaireEssai> g(Creer<TGestionnaireEssai>());
  ASSERT_EQ(g->Executer(), nullptr);
  g->GetFormatter()->SetNomFichier("/ailleurs/1234567APRIVE2008090314150709.xml");
  EXPECT_EQ(g->Sauvegarder((dossier / "choisi").string()), nullptr);
  EXPECT_TRUE(std::filesystem::exists(dossier / "choisi" / "1234567APRIVE2008090314150709.xml"));
  const std::string complet = (dossier / "autre.xml").string();
  EXPECT_EQ(g->Sauvegarder(complet), nullptr);
  EXPECT_EQ(g->GetFormatter()->GetNomFichier(), complet);
  EXPECT_TRUE(std::filesystem::exists(complet));
  std::filesystem::remove_all(dossier);
}

TEST(GestionnaireExportXML, CumulerStatutRangeLesStatutsSousUnSeul) {
  TErreurStatut* cumul = nullptr;
  TGestionnaireExportXML::CumulerStatut(Creer<TErreurStatut>("a", std::uint8_t{68}), cumul, "Remplissage");
  TGestionnaireExportXML::CumulerStatut(Creer<TErreurStatut>("b", std::uint8_t{72}), cumul, "ignoré");
  TPossede<TErreurStatut> possede(cumul);
  ASSERT_NE(cumul, nullptr);
  EXPECT_EQ(cumul->Message(), "Remplissage");
  EXPECT_EQ(cumul->GetStatut(), 4);
  ASSERT_EQ(cumul->NombreResultats(), 2);
  EXPECT_EQ(cumul->Resultat(1)->Message(), "b");
}

}  // namespace
}  // namespace brevanor
