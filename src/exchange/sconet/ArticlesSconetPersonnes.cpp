#include "exchange/sconet/ArticlesSconetPersonnes.h"

#include "core/objects/Traduction.h"
#include "exchange/administration/LecteurDbXML.h"
#include "exchange/columns/ImportExport.h"
#include "kernel/Champs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_LienParentImpossible{"ArticlesSconet_RS_LienParentImpossible",
                                                     "%s - Impossible de lier au parent"};

constexpr TNoeudSconet noeudsEleveSconet[] = {{"SCOLARITE_AN_DERNIER", NDX_EnregistrementImbrique,
                                               sconet::ClasseDe<TArticleDbSconetBEEEleveScolariteAnDernier>()}};
constexpr TNoeudSconet noeudsOptionSconet[] = {
    {"OPTIONS_ELEVE", NDX_EnregistrementImbrique, sconet::ClasseDe<TArticleDbSconetBEEEleveOptionEleve>()}};
constexpr TNoeudSconet noeudsStructuresEleveSconet[] = {
    {"STRUCTURE", NDX_EnregistrementImbrique, sconet::ClasseDe<TArticleDbSconetBEEEleveStructures>()}};
constexpr TNoeudSconet noeudsDivisionSconet[] = {
    {"MEFS_APPARTENANCE", NDX_Conteneur, sconet::ClasseDe<TArticleDbSconetBEEStructMEFAppartenace>()}};
constexpr TNoeudSconet noeudsGroupeSconet[] = {
    {"MEFS_APPARTENANCE", NDX_Conteneur, sconet::ClasseDe<TArticleDbSconetBEEStructMEFAppartenace>()},
    {"DIVISIONS_APPARTENANCE", NDX_Conteneur, sconet::ClasseDe<TArticleDbSconetBEEStructDivisionsAppartenance>()}};

bool EstDeClasseSconet(const TArticleDbXML* article, const TClasse& classe) {
  return article != nullptr && article->Classe().HeriteDe(classe);
}

// The end of an address element: every person already read whose address code is the
// address's points at it, in the order of the index on that code. The people's table is being
// loaded: its indexes are put back in the valid state first. A write that fails gives a status
// 4, which is not logged.
TErreurStatut* LierPersonnesAdresseSconet(TArticleDbXML& adresse, const TClasseArticleDbXMLMeta& personnes,
                                          std::int32_t champAdresseId, std::int32_t champAdresse,
                                          std::string_view nomIndex) {
  TTableDbXML* table = adresse.Base != nullptr ? adresse.Base->TableDbXMLDeClasse(personnes) : nullptr;
  if (table == nullptr) return nullptr;
  (void)table->SetEtat(EI_Valide);
  const std::int32_t index = TArticleDbXMLSconet::NumeroIndex(table, nomIndex);
  std::string cle;
  adresse.LireCle(cle);
  auto* personne =
      dynamic_cast<TArticleDbXML*>(TArticle::CreerArticleTransitoire(*table->GetClasseArticle(), nullptr, MaxInt));
  if (personne == nullptr || index == MaxInt) {
    if (personne != nullptr) personne->Liberer();
    return nullptr;
  }
  personne->SetString(champAdresseId, cle);
  std::uint8_t etat = 2;
  std::int32_t rang = table->Rechercher(personne, index, etat);
  TErreurStatut* statut = nullptr;
  for (; etat == 0 && statut == nullptr; ++rang) {
    const std::int32_t numero = table->PositionSelonIndex(rang, index);
    if (numero == MaxInt) break;
    personne->Placer(table, numero, true);
    if (personne->GetString(champAdresseId) != cle) break;
    personne->SetReference(champAdresse, &adresse);
    if (TErreur* erreur = personne->Modifier()) statut = TErreurStatut::DepuisErreur(erreur, StatutErreur);
  }
  personne->Liberer();
  return statut;
}

}  // namespace

BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveAdresse, "ADRESSE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveEleve, "ELEVE", noeudsEleveSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveScolariteAnDernier, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveOption, "OPTION", noeudsOptionSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveOptionEleve, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructuresEleve, "STRUCTURES_ELEVE", noeudsStructuresEleveSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveStructures, nullptr)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEEleveBourse, "BOURSE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespAdresse, "ADRESSE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespPersonne, "PERSONNE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEERespResponsableEleve, "RESPONSABLE_ELEVE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructDivision, "DIVISION", noeudsDivisionSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructGroupe, "GROUPE", noeudsGroupeSconet)
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructMEFAppartenace, "MEF_APPARTENANCE")
BV_DEFINIR_ARTICLE_SCONET(TArticleDbSconetBEEStructDivisionsAppartenance, "DIVISION_APPARTENANCE")

TErreurStatut* TArticleDbSconetBEEEleveAdresse::Terminer() {
  using E = TArticleDbSconetBEEEleveEleve;
  return LierPersonnesAdresseSconet(*this, E::ClasseStatique(), E::Champ("AdresseId"), E::Champ("Adresse"),
                                    "EleveParAdresseId");
}

TErreurStatut* TArticleDbSconetBEERespAdresse::Terminer() {
  using P = TArticleDbSconetBEERespPersonne;
  return LierPersonnesAdresseSconet(*this, P::ClasseStatique(), P::Champ("AdresseId"), P::Champ("Adresse"),
                                    "PersonneParAdresseId");
}

TErreurStatut* TArticleDbSconetBEEEleveScolariteAnDernier::LierParent() {
  if (EstDeClasseSconet(Parent, TArticleDbSconetBEEEleveEleve::ClasseStatique())) SetReference(Champ("Eleve"), Parent);
  return nullptr;
}

TErreurStatut* TArticleDbSconetBEEEleveOptionEleve::LierParent() {
  bool lie = false;
  if (EstDeClasseSconet(Parent, TArticleDbSconetBEEEleveOption::ClasseStatique())) {
    TErreurStatut* statut = nullptr;
    TArticleDbXML* eleve = ArticleDeCle(Parent->GetString(TArticleDbSconetBEEEleveOption::Champ("EleveId")),
                                        TArticleDbSconetBEEEleveEleve::ClasseStatique(), statut, false);
    if (statut != nullptr) {
      if (Base != nullptr) Base->TracerStatut(statut);
      ::brevanor::Liberer(statut);
    }
    if (eleve != nullptr) {
      lie = eleve->Numero() != MaxInt;
      if (lie) SetReference(Champ("Eleve"), eleve);
      eleve->Liberer();
    }
  }
  if (lie) return nullptr;
  return Creer<TErreurStatut>(TexteRessourceFormate(RS_LienParentImpossible, {std::string(GenreSconet().Nom)}),
                              StatutErreurTracee);
}

TErreurStatut* TArticleDbSconetBEEEleveStructures::LierParent() {
  if (!EstDeClasseSconet(Parent, TArticleDbSconetBEEEleveStructuresEleve::ClasseStatique())) return nullptr;
  TErreurStatut* statut = nullptr;
  TArticleDbXML* eleve = ArticleDeCle(Parent->GetString(TArticleDbSconetBEEEleveStructuresEleve::Champ("EleveId")),
                                      TArticleDbSconetBEEEleveEleve::ClasseStatique(), statut, false);
  if (eleve != nullptr) {
    if (statut == nullptr) SetReference(Champ("Eleve"), eleve);
    eleve->Liberer();
  }
  return statut;
}

TErreurStatut* TArticleDbSconetBEEStructMEFAppartenace::LierParent() {
  const bool groupe = EstDeClasseSconet(Parent, TArticleDbSconetBEEStructGroupe::ClasseStatique());
  if (groupe || EstDeClasseSconet(Parent, TArticleDbSconetBEEStructDivision::ClasseStatique())) {
    SetReference(Champ("Structure"), Parent);
    SetBooleen(Champ("EstGroupe"), groupe);
  }
  return nullptr;
}

TErreurStatut* TArticleDbSconetBEEStructDivisionsAppartenance::LierParent() {
  if (EstDeClasseSconet(Parent, TArticleDbSconetBEEStructGroupe::ClasseStatique())) SetReference(Champ("Groupe"), Parent);
  return nullptr;
}

}  // namespace brevanor
