#pragma once
// A driver of the tests over the SCONET transit base, as the program side derives its own:
// the files chosen by root element, its temporary folder, and the transfer noted (each table
// as it starts, each record of the kinds it puts in place). A record it transfers becomes a
// subject of the program's base named after its key, or gives the status asked for its key.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exchange/sconet/BaseSconet.h"
#include "exchange/sconet/OutilsSconet.h"

namespace brevanor::essai {

// What the driver saw transferred, and the statuses its records give by key.
struct TTransfertNote {
  std::vector<std::string> Tables;
  std::vector<std::string> Articles;
  std::map<std::string, std::uint8_t> Statuts;
};

inline TTransfertNote& TransfertNote() {
  static TTransfertNote note;
  return note;
}

// The transfer of a record of a kind the driver puts in place.
inline TErreurStatut* TransfererArticleEssai(TArticleDbXMLSconet& article) {
  std::string cle;
  article.LireCle(cle);
  TTransfertNote& note = TransfertNote();
  note.Articles.push_back(std::string(article.Declaration().Nom) + " " + cle);
  const auto statut = note.Statuts.find(cle);
  if (statut != note.Statuts.end()) return Creer<TErreurStatut>("Refus de " + cle, statut->second);
  if (ProgrammeEssai() != nullptr) {
    if (TErreurStatut* refus = CreerMatiereEssai(cle)) return refus;
  }
  article.SetNumeroArticleTableQo(static_cast<std::int32_t>(note.Articles.size()));
  return nullptr;
}

// A kind as the driver derives it to transfer its records.
#define BV_GENRE_TRANSFERE_ESSAI(T, Genre)                                                    \
  class T : public Genre {                                                                  \
    BV_ARTICLE_DBXML(T, Genre)                                                              \
                                                                                            \
   public:                                                                                  \
    TErreurStatut* Transferer() override { return TransfererArticleEssai(*this); }          \
  };

BV_GENRE_TRANSFERE_ESSAI(TEleveTransfereEssai, TArticleDbSconetBEEEleveEleve)
BV_GENRE_TRANSFERE_ESSAI(TPersonneTransfereeEssai, TArticleDbSconetBEERespPersonne)
#undef BV_GENRE_TRANSFERE_ESSAI

// A table that notes its kind when its transfer starts.
class TTableNoteeSconet : public TTableDbXMLSconet {
  BV_TABLE_DBXML(TTableNoteeSconet, TTableDbXMLSconet)

 public:
  TErreurStatut* AvantTransfert(TBaseDbXML*) override {
    TransfertNote().Tables.push_back(std::string(GetClasseArticle()->Nom()));
    return nullptr;
  }
};

class TPiloteEssaiSconet : public TBaseDbXMLSconet {
 public:
  TPiloteEssaiSconet() : TBaseDbXMLSconet("TPiloteEssaiSconet") {}

  std::string Journal() const { return JournalDbXML(*this); }
  // The files of the roots given; the others are not chosen. Choix runs first (it registers
  // the folders of the archives it unzips); false cancels the choice.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) override {
    DossierPropose = dossier;
    if (Choix && !Choix(*this)) return false;
    ChoisirFichiersParRacine(fichiers, CheminsParRacine, CheminsAffiches);
    return true;
  }
  bool TransfertDemande() override { return true; }
  bool PeutDemarrer() override { return true; }
  TErreurStatut* TransfererBase() override { return nullptr; }
  void AdapterDefinition(TDefinitionTable& d) override {
    d.ClasseTable = &TTableNoteeSconet::ClasseStatique();
    if (d.ClasseArticle == &TArticleDbSconetBEEEleveEleve::ClasseStatique())
      d.ClasseArticle = &TEleveTransfereEssai::ClasseStatique();
    if (d.ClasseArticle == &TArticleDbSconetBEERespPersonne::ClasseStatique())
      d.ClasseArticle = &TPersonneTransfereeEssai::ClasseStatique();
  }
  TNetBase* BaseProgramme() override { return ProgrammeEssai(); }
  std::string RacineTemporaire() const override { return Racine; }

  std::map<std::string, std::string> CheminsParRacine;
  std::map<std::string, std::string> CheminsAffiches;
  std::function<bool(TPiloteEssaiSconet&)> Choix;
  std::string DossierPropose;
  std::string Racine;
  TJournalPatience Patience;

 protected:
  std::unique_ptr<IFenetrePatienceImport> CreerFenetrePatience() override {
    return std::make_unique<TPatienceEssai>(Patience);
  }
};

}  // namespace brevanor::essai
