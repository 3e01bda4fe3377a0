#pragma once
// A transit base of the tests: students (a name, a birth date, a rank, a mark), their options
// (a container met inside a student or under the group) and their address (a nested record
// whose attributes are fields), read from files of the kind "BEE_ELEVES". Each student and
// each option transfers itself as a subject of the program's base; the option "ECHEC" fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/ArticleTexteDbXML.h"
#include "core/objects/Modules.h"
#include "core/objects/Trace.h"
#include "engine/OutilsBaseProduit.h"
#include "exchange/EssaisEchange.h"
#include "exchange/administration/LecteurDbXML.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Flux.h"
#include "platform/Texte.h"

namespace brevanor::essai {

// The program's base the records of the tests transfer into.
inline TNetBase*& ProgrammeEssai() {
  static TNetBase* base = nullptr;
  return base;
}

inline TErreurStatut* CreerMatiereEssai(const std::string& code) {
  if (code == "ECHEC") return Creer<TErreurStatut>("Refus de ECHEC", StatutErreurTracee);
  if (!CreerMatiere(TableMatiere(ProgrammeEssai()), code, code)) return Creer<TErreurStatut>("Matière " + code, 72);
  return nullptr;
}

class TEleveEssai : public TArticleDbXML {
  BV_ARTICLE_DBXML(TEleveEssai, TArticleDbXML)

 public:
  static constexpr std::int32_t Nom = 1, Naissance = 2, Rang = 3, Note = 4;
  static inline std::int32_t IndexNom = MaxInt;
  static void DeclarerIndex(TTable* table) {
    TArticleDbXML::DeclarerIndex(table);
    IndexNom = table->AjouterIndex("Nom", {{Nom}}, ruiSansRegle);
  }
  static void DeclarerNoeuds(TDbXMLReader& lecteur);
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    lecteur.DimensionnerChamps(5);
    lecteur.NommerChamp(Nom, "NOM");
    lecteur.NommerChamp(Naissance, "DATE_NAISS");
    lecteur.NommerChamp(Rang, "RANG");
    lecteur.NommerChamp(Note, "NOTE");
  }
  TErreurStatut* Convertir(std::int32_t champ, const std::string& texte) override {
    switch (champ) {
      case Nom: SetString(Nom, texte); break;
      case Naissance: SetDouble(Naissance, TConversionBaseDbXML::VersDate(texte)); break;
      case Rang: SetInteger(Rang, TConversionBaseDbXML::VersEntier(texte)); break;
      case Note: SetDouble(Note, TConversionBaseDbXML::VersReel(texte)); break;
      default: break;
    }
    return nullptr;
  }
  void LireCle(std::string& cle) override { cle = GetString(Nom); }
  void AffecterCle(const std::string& cle, std::int32_t& index) override {
    SetString(Nom, cle);
    index = IndexNom;
  }
  TErreurStatut* Transferer() override { return CreerMatiereEssai(GetString(Nom)); }
};

class TOptionEssai : public TArticleTexteDbXML {
  BV_ARTICLE_DBXML(TOptionEssai, TArticleTexteDbXML)

 public:
  static constexpr std::int32_t Code = 1, Eleve = 2;
  static void DeclarerNoeuds(TDbXMLReader& lecteur) { lecteur.DeclarerNoeud("OPTION", NDX_Enregistrement); }
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    lecteur.DimensionnerChamps(3);
    lecteur.NommerChamp(Code, "CODE");
  }
  std::int32_t ChampParent() const override { return Eleve; }
  TErreurStatut* Transferer() override { return CreerMatiereEssai(GetString(Code)); }
};

class TAdresseEssai : public TArticleTexteDbXML {
  BV_ARTICLE_DBXML(TAdresseEssai, TArticleTexteDbXML)

 public:
  static constexpr std::int32_t Ville = 1, CodePostal = 2, Eleve = 3, Racine = 4;
  static void DeclarerChamps(TDbXMLReader& lecteur) {
    lecteur.DimensionnerChamps(4);
    lecteur.NommerChamp(Ville, "VILLE");
    lecteur.NommerChamp(CodePostal, "CP");
  }
  std::int32_t ChampParent() const override { return Eleve; }
  void AffecterRacine(const std::string& racine) override { SetString(Racine, racine); }
};

inline void TEleveEssai::DeclarerNoeuds(TDbXMLReader& lecteur) {
  lecteur.DeclarerNoeud("ELEVE", NDX_Enregistrement);
  lecteur.DeclarerNoeud("OPTIONS", NDX_Conteneur, &TOptionEssai::ClasseStatique());
  lecteur.DeclarerNoeud("ADRESSE", NDX_EnregistrementImbrique, &TAdresseEssai::ClasseStatique());
}

// Transfers its records in the order of index 0; the first status with the error bit stops it.
class TTableEssai : public TTableDbXML {
  BV_TABLE_DBXML(TTableEssai, TTableDbXML)

 public:
  TErreurStatut* Transferer(TBaseDbXML* base) override {
    for (std::int32_t rang = 1;; ++rang) {
      auto* article = dynamic_cast<TArticleDbXML*>(ArticleSelonIndex(GetNumeroIndexParDefaut(), rang));
      if (article == nullptr) return nullptr;
      TErreurStatut* statut = article->Transferer();
      if (statut != nullptr && statut->AvecErreur()) return statut;
      base->TracerStatut(statut);
      Liberer(statut);
    }
  }
};

class TFichierEleves : public TFichierXML {
  BV_CLASSE(TFichierEleves)

 public:
  TFichierEleves() {
    Racine = "BEE_ELEVES";
    Schema = "ELEVES.xsd";
  }
  void DeclarerNoeuds(TDbXMLReader& lecteur) override {
    lecteur.DeclarerNoeud("BEE_ELEVES", NDX_Racine);
    lecteur.DeclarerNoeud("DONNEES", NDX_Groupe);
    lecteur.DeclarerNoeud("ELEVES", NDX_Conteneur, &TEleveEssai::ClasseStatique());
    lecteur.DeclarerNoeud("OPTIONS", NDX_Conteneur, &TOptionEssai::ClasseStatique());
  }
};

// What the waiting window was told.
struct TJournalPatience {
  std::vector<std::string> Textes;
  std::string Trace;
  std::int32_t Maximum = 0, Position = 0, Pourcentage = -1, Fermetures = 0;
  bool Affichee = false;
};

class TPatienceEssai : public IFenetrePatienceImport {
 public:
  explicit TPatienceEssai(TJournalPatience& journal) : J(journal) {}
  void Afficher() override { J.Affichee = true; }
  void Cacher() override { J.Affichee = false; }
  bool EstAffichee() const override { return J.Affichee; }
  void FixerTexte(const std::string& texte) override { J.Textes.push_back(texte); }
  void FixerMaximum(std::int32_t maximum) override { J.Maximum = maximum; }
  void FixerPosition(std::int32_t position) override { J.Position = position; }
  void FixerPourcentage(std::int32_t pourcentage) override { J.Pourcentage = pourcentage; }
  void Avancer(std::int32_t pas) override { J.Position += pas; }
  void AjouterTrace(const std::string& texte) override { J.Trace += texte; }
  void AttendreFermeture() override { ++J.Fermetures; }

 private:
  TJournalPatience& J;
};

// The log of a transit base as written (its lines end with CR LF).
inline std::string JournalDbXML(const TBaseDbXML& base) {
  auto* flux = dynamic_cast<platform::TFluxMemoire*>(base.Traceur->GetFlux());
  return flux != nullptr ? platform::DepuisAnsi(std::string(flux->Octets().begin(), flux->Octets().end())) : "";
}

// The program's base of a run's tests, in a file of the test's folder: the records of the
// tests transfer into it while it lives, and the message boxes of its context are noted.
class TProgrammeEssaiDbXML {
 public:
  explicit TProgrammeEssaiDbXML(std::filesystem::path fichier) : Fichier(std::move(fichier)) {
    Base = OuvrirBaseProduitEssai(Contexte, Fichier);
    ProgrammeEssai() = Base;
    DialoguesDonnees(Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string& titre) {
      Messages.push_back(titre + " | " + texte);
      return 1;
    };
  }
  ~TProgrammeEssaiDbXML() {
    DialoguesDonnees(Contexte).AfficherMessage = nullptr;
    ProgrammeEssai() = nullptr;
  }
  TProgrammeEssaiDbXML(const TProgrammeEssaiDbXML&) = delete;
  TProgrammeEssaiDbXML& operator=(const TProgrammeEssaiDbXML&) = delete;

  // The base as its file holds it once saved.
  std::string Enregistree() { return OctetsEnregistres(Base, Fichier); }
  bool Matiere(const std::string& code) { return TMatiere::ChercherCode(Base, code); }

  std::filesystem::path Fichier;
  TContexteApplication Contexte{&CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  std::vector<std::string> Messages;
};

// The transit base of the tests: the files chosen are those of Chemins (none: the choice is
// cancelled).
class TBaseEssaiDbXML : public TBaseDbXML {
 public:
  TBaseEssaiDbXML() : TBaseDbXML("TBaseEssaiDbXML") {}
  // The log as written (its lines end with CR LF).
  std::string Journal() const { return JournalDbXML(*this); }
  void DeclarerFichiers(TListeClasses& classes) override { AjouterClasse(classes, TFichierEleves::ClasseStatique()); }
  void DeclarerTables(std::vector<TDefinitionTable>& d) override {
    AjouterDefinition(d, TTableEssai::ClasseStatique(), TEleveEssai::ClasseStatique());
    AjouterDefinition(d, TTableEssai::ClasseStatique(), TOptionEssai::ClasseStatique());
    AjouterDefinition(d, TTableEssai::ClasseStatique(), TAdresseEssai::ClasseStatique());
  }
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
    if (Chemins.empty()) return false;
    for (std::size_t i = 0; i < fichiers.size() && i < Chemins.size(); ++i) fichiers[i]->Chemin = Chemins[i];
    return true;
  }
  bool TransfertDemande() override { return Transfert; }
  bool PeutDemarrer() override { return true; }
  TErreurStatut* TransfererBase() override { return nullptr; }
  void AdapterDefinition(TDefinitionTable&) override {}
  TNetBase* BaseProgramme() override { return ProgrammeEssai(); }

  TTableDbXML* Table(const TClasseArticleMeta& classe) { return TableDbXMLDeClasse(classe); }
  // The values of a text field of every record of the class, in the order of index 0.
  std::vector<std::string> Textes(const TClasseArticleMeta& classe, std::int32_t champ) {
    std::vector<std::string> r;
    TTableDbXML* t = Table(classe);
    for (std::int32_t rang = 1; t != nullptr; ++rang) {
      TArticle* a = t->ArticleSelonIndex(t->GetNumeroIndexParDefaut(), rang);
      if (a == nullptr) break;
      r.push_back(a->GetString(champ));
    }
    return r;
  }

  // Without a transfer the run reads only (and counts as cancelled).
  bool Transfert = false;
  std::vector<std::string> Chemins;
  TJournalPatience Patience;

 protected:
  std::unique_ptr<IFenetrePatienceImport> CreerFenetrePatience() override {
    return std::make_unique<TPatienceEssai>(Patience);
  }
};

// The SAX module started, a folder of the test's own for its files.
class EssaiDbXML : public ::testing::Test {
 protected:
  void SetUp() override {
    avant_ = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesImportsAdministration()};
    TModules::Demarrer(modules);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-dbxml-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(Dossier);
  }
  void TearDown() override {
    TModules::ArreterJusqua(avant_);
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::string Fichier(const std::string& nom, const std::string& contenu) {
    const std::string chemin = (Dossier / nom).string();
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }

  std::filesystem::path Dossier;

 private:
  std::size_t avant_ = 0;
};

}  // namespace brevanor::essai
