#pragma once
// A transit base of the tests over the SCONET file kinds and record kinds: the files chosen
// are those given by root element (the seven small files of an invented school beside this
// header, or texts of a test), read in the order of the file kinds, without a transfer.
#include "common/DossierSourcesTests.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "exchange/administration/BaseEssaiDbXML.h"
#include "exchange/sconet/ArticlesSconetPersonnes.h"
#include "exchange/sconet/FichiersSconet.h"

namespace brevanor::essai {

// The folder of the files of the invented school.
inline std::filesystem::path DossierFichiersSconet() {
  return std::filesystem::path(DossierSourcesTests) / "exchange/sconet/files";
}

inline std::string ContenuFichierSconet(const std::string& nom) {
  std::ifstream f(DossierFichiersSconet() / nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The roots of the files of the invented school and their file names.
inline const std::map<std::string, std::string>& FichiersEcoleSconet() {
  static const std::map<std::string, std::string> fichiers{
      {"BEE_GEOGRAPHIQUE", "geographie.xml"}, {"BEE_ETABLISSEMENTS", "etablissements.xml"},
      {"BEE_COMMUN", "commun.xml"},           {"BEE_NOMENCLATURES", "nomenclatures.xml"},
      {"BEE_STRUCTURES", "structures.xml"},   {"BEE_ELEVES", "eleves.xml"},
      {"BEE_RESPONSABLES", "responsables.xml"}};
  return fichiers;
}

// Chooses the file of each root given, shown under its path in affiches (none: its path);
// the other file kinds are not chosen.
inline void ChoisirFichiersParRacine(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                     const std::map<std::string, std::string>& chemins,
                                     const std::map<std::string, std::string>& affiches) {
  for (auto& f : fichiers) {
    const auto it = chemins.find(f->Racine);
    f->Choisi = it != chemins.end();
    if (!f->Choisi) continue;
    f->Chemin = it->second;
    const auto affiche = affiches.find(f->Racine);
    if (auto* s = dynamic_cast<TFichierXMLSconet*>(f.get()))
      s->CheminAffiche = affiche != affiches.end() ? affiche->second : it->second;
  }
}

class TBaseEssaiSconet : public TBaseEssaiDbXML {
 public:
  void DeclarerFichiers(TListeClasses& classes) override {
    for (TClasse::Acces f : FichiersSconet()) AjouterClasse(classes, f());
  }
  void DeclarerTables(std::vector<TDefinitionTable>& d) override {
    for (TAccesClasseDbXML g : GenresSconet()) AjouterDefinition(d, TTableEssai::ClasseStatique(), g());
  }
  // The file of each root given; the other file kinds are not chosen.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override {
    ChoisirFichiersParRacine(fichiers, CheminsParRacine, CheminsAffiches);
    return true;
  }

  void EcrireDossier(const std::string& dossier) override { DossierEcrit = dossier; }
  void AdapterDefinition(TDefinitionTable& definition) override {
    if (Adapter) Adapter(definition);
  }

  // The records of a kind in the order they were read.
  std::vector<TArticleDbXMLSconet*> Articles(const TClasseArticleMeta& classe) {
    std::vector<TArticleDbXMLSconet*> r;
    TTableDbXML* t = Table(classe);
    for (std::int32_t rang = 1; t != nullptr; ++rang) {
      auto* a = dynamic_cast<TArticleDbXMLSconet*>(t->ArticleSelonIndex(t->GetNumeroIndexParDefaut(), rang));
      if (a == nullptr) break;
      r.push_back(a);
    }
    return r;
  }
  // The record of that key of a kind; nil when none.
  TArticleDbXMLSconet* ParCle(const TClasseArticleDbXMLMeta& classe, const std::string& cle) {
    TErreurStatut* statut = nullptr;
    TArticleDbXML* copie = TConversionBaseDbXML::ArticleParCle(cle, classe, false, statut, this, false);
    const bool trouve = statut == nullptr && copie != nullptr && copie->Numero() != MaxInt;
    TArticleDbXMLSconet* r = trouve ? dynamic_cast<TArticleDbXMLSconet*>(Table(classe)->ArticleDeNumero(copie->Numero()))
                                    : nullptr;
    Liberer(statut);
    if (copie != nullptr) copie->Liberer();
    return r;
  }

  std::map<std::string, std::string> CheminsParRacine;
  // The path each file is shown under (none: its path).
  std::map<std::string, std::string> CheminsAffiches;
  std::string DossierEcrit;
  // What the program side would put in place of the record kinds.
  std::function<void(TDefinitionTable&)> Adapter;
};

// The SAX module started, a transit base over the SCONET kinds in log mode.
class EssaiSconet : public EssaiDbXML {
 protected:
  void SetUp() override {
    EssaiDbXML::SetUp();
    Nouvelle();
  }
  // A new transit base (a base reads once).
  void Nouvelle() {
    base = CreerPossede<TBaseEssaiSconet>();
    base->ModeTrace = true;
  }
  void TearDown() override {
    base.reset();
    EssaiDbXML::TearDown();
  }
  // Reads into a new transit base the files of the invented school of these roots, the texts
  // given taking the place of a file; the run's log.
  std::string Lire(const std::vector<std::string>& racines, const std::map<std::string, std::string>& textes = {}) {
    Nouvelle();
    for (const std::string& r : racines) {
      const auto texte = textes.find(r);
      const std::string& nom = FichiersEcoleSconet().at(r);
      base->CheminsParRacine[r] =
          texte != textes.end() ? Fichier(nom, texte->second) : (DossierFichiersSconet() / nom).string();
    }
    bool annule = false;
    base->Executer(annule);
    return base->Journal();
  }
  std::vector<std::string> TousLesFichiers() const {
    std::vector<std::string> r;
    for (const auto& [racine, nom] : FichiersEcoleSconet()) r.push_back(racine);
    return r;
  }
  template <class C>
  std::vector<TArticleDbXMLSconet*> Articles() {
    return base->Articles(C::ClasseStatique());
  }
  template <class C>
  TArticleDbXMLSconet* ParCle(const std::string& cle) {
    return base->ParCle(C::ClasseStatique(), cle);
  }
  // The key of the record a reference field points at ("" when empty).
  static std::string CleDe(TArticleDbXMLSconet* article, std::int32_t champ) {
    TArticleDbXMLSconet* cible = article != nullptr ? article->LireReference(champ) : nullptr;
    std::string cle;
    if (cible != nullptr) cible->LireCle(cle);
    return cle;
  }

  TPossede<TBaseEssaiSconet> base;
};

}  // namespace brevanor::essai
