#include "exchange/gep/SelecRessourcesGEP.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Classes.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/orders/Genres.h"

namespace brevanor::gep {

TSelecRessourcesGEP::TSelecRessourcesGEP(TNetBase* base, TGenreSelecGEP genre, std::uint32_t etablissement,
                                         bool avecAucun, std::uint32_t groupe, std::string nomAdministration)
    : Base(base),
      Genre(genre),
      Etablissement(etablissement),
      AvecAucun(avecAucun),
      Groupe(groupe),
      NomAdministration(std::move(nomAdministration)) {}

bool TSelecRessourcesGEP::ElementLie(std::uint32_t element) const {
  if (element == 0) return false;
  switch (Genre) {
    case TGenreSelecGEP::Matiere:
    case TGenreSelecGEP::MatiereSansEquivalent:
      return TRelationMatiereMatiereGEP::NombreRelationsDeMatiereGEP(Base, element) != 0;
    case TGenreSelecGEP::Professeur:
      return TRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(Base, element) != 0;
    case TGenreSelecGEP::Classe:
      return !TAccesClasses::ClassesDeDivisionGEP(Base, element).empty();
    case TGenreSelecGEP::GroupeCompatible:
      return TAccesGroupes::ChercherParGroupeGEP(Base, element) != 0;
  }
  return false;
}

void TSelecRessourcesGEP::Ajouter(std::uint32_t element) {
  if (SeulementSansCorrespondance && ElementLie(element)) return;
  Lignes_.push_back({element, false});
}

std::uint32_t TSelecRessourcesGEP::RemplirLignes(bool garder) {
  const std::vector<std::uint32_t> choisis = garder ? Choisis_ : std::vector<std::uint32_t>{};
  Lignes_.clear();
  if (AvecAucun) Lignes_.push_back({0, false});
  switch (Genre) {
    case TGenreSelecGEP::Matiere:
      (void)TMatiereGEP::ParcourirDEtablissement(Base, Etablissement, [&](std::uint32_t m) {
        Ajouter(m);
        return false;
      });
      break;
    case TGenreSelecGEP::MatiereSansEquivalent:
      (void)TMatiereGEP::ParcourirDEtablissement(Base, Etablissement, [&](std::uint32_t m) {
        if (MatiereGEPSansEquivalent(Base, m)) Ajouter(m);
        return false;
      });
      break;
    case TGenreSelecGEP::Professeur:
      (void)TProfesseurGEP::ParcourirDEtablissement(Base, Etablissement, [&](std::uint32_t p) {
        Ajouter(p);
        return false;
      });
      break;
    case TGenreSelecGEP::Classe:
      (void)TDivisionGEP::PourChaqueDivisionDEtablissement(Base, Etablissement, [&](std::uint32_t d) {
        if (!TDivisionGEP::GetPartie(Base, d)) Ajouter(d);
        return false;
      });
      break;
    case TGenreSelecGEP::GroupeCompatible: {
      (void)PourChaqueGroupeGEPDEtablissement(Base, Etablissement, [&](std::uint32_t h) {
        if (SeulementSansCorrespondance && ElementLie(h)) return false;
        if (!GroupeGEPCompatible(Base, h, Groupe)) return false;
        Lignes_.push_back({h, false});
        for (std::uint32_t d : DivisionsDuGroupeGEP(Base, h)) Lignes_.push_back({d, true});
        return false;
      });
      break;
    }
  }
  LignesChoisies_ = ElementsVersLignes(choisis);
  Choisis_ = LignesVersElements(LignesChoisies_);
  return static_cast<std::uint32_t>(Lignes_.size());
}

void TSelecRessourcesGEP::ValiderLignes(const std::vector<std::uint32_t>& lignes) {
  Choisis_ = LignesVersElements(lignes);
}

std::vector<std::uint32_t> TSelecRessourcesGEP::LignesVersElements(const std::vector<std::uint32_t>& lignes) const {
  std::vector<std::uint32_t> elements;
  for (std::uint32_t l : lignes)
    if (l < Lignes_.size() && !Lignes_[l].EstDivision) elements.push_back(Lignes_[l].Element);
  return elements;
}

std::vector<std::uint32_t> TSelecRessourcesGEP::ElementsVersLignes(const std::vector<std::uint32_t>& elements) const {
  std::vector<std::uint32_t> lignes;
  for (std::uint32_t l = 0; l < Lignes_.size(); ++l)
    if (!Lignes_[l].EstDivision && std::find(elements.begin(), elements.end(), Lignes_[l].Element) != elements.end())
      lignes.push_back(l);
  return lignes;
}

bool TSelecRessourcesGEP::Choix(std::size_t n, std::uint32_t& element) const {
  if (n >= Choisis_.size()) return false;
  element = Choisis_[n];
  return true;
}

bool TSelecRessourcesGEP::LigneSelectionnable(std::uint32_t ligne) const {
  return ligne < Lignes_.size() && !Lignes_[ligne].EstDivision;
}

bool TSelecRessourcesGEP::Lie(std::uint32_t ligne) const {
  if (ligne >= Lignes_.size()) return false;
  while (ligne > 0 && Lignes_[ligne].EstDivision) --ligne;  // a division row answers for its group
  return ElementLie(Lignes_[ligne].Element);
}

std::string TSelecRessourcesGEP::TexteCellule(std::uint32_t colonne, std::uint32_t ligne, bool& lie) const {
  lie = Lie(ligne);
  if (ligne >= Lignes_.size()) return {};
  const TLigne& l = Lignes_[ligne];
  if (l.Element == 0) {
    const bool feminin = Genre == TGenreSelecGEP::Matiere || Genre == TGenreSelecGEP::MatiereSansEquivalent ||
                         Genre == TGenreSelecGEP::Classe;
    const std::uint32_t colonneAucun =
        Genre == TGenreSelecGEP::Matiere || Genre == TGenreSelecGEP::MatiereSansEquivalent ? 1 : 0;
    return colonne == colonneAucun
               ? TraduireOuCle(feminin ? "WinSelecRessourceGEPAucune" : "WinSelecRessourceGEPAucun")
               : std::string();
  }
  switch (Genre) {
    case TGenreSelecGEP::Matiere:
    case TGenreSelecGEP::MatiereSansEquivalent:
      if (colonne == 0) return TMatiereGEP::GetCode(Base, l.Element);
      if (colonne == 1) return TMatiereGEP::GetLibelle(Base, l.Element);
      if (colonne == 2) return TMatiereGEP::GetLibelleLong(Base, l.Element);
      return {};
    case TGenreSelecGEP::Professeur:
      if (colonne == 0) return TProfesseurGEP::GetNom(Base, l.Element);
      if (colonne == 1) return TProfesseurGEP::GetPrenom(Base, l.Element);
      return {};
    case TGenreSelecGEP::Classe:
      return colonne == 0 ? TDivisionGEP::GetNom(Base, l.Element) : std::string();
    case TGenreSelecGEP::GroupeCompatible: {
      if (colonne != 0) return {};
      if (!l.EstDivision) {
        TypeGroupeGEP h;
        return LireGroupeGEP(Base, l.Element, h) ? LireTexteCourt(&h.Nom) : std::string();
      }
      const std::int32_t effectif = TDivisionGEP::GetEffectif(Base, l.Element);
      const std::uint32_t parente = TDivisionGEP::DivisionParente(Base, l.Element);
      std::string texte = "       ";
      texte += Formater(TraduireOuCle("WINGEPelevesDe"),
                        {effectif != 0 ? std::to_string(effectif) : std::string(),
                         parente != 0 ? TDivisionGEP::GetNom(Base, parente) : std::string()});
      return texte;
    }
  }
  return {};
}

std::string TSelecRessourcesGEP::Titre() const {
  const char* cle = "WinSelecRessourceGEPMatieres";
  switch (Genre) {
    case TGenreSelecGEP::Professeur:
      cle = "WinSelecRessourceGEPProfesseurs";
      break;
    case TGenreSelecGEP::Classe:
      cle = "WinSelecRessourceGEPClasses";
      break;
    case TGenreSelecGEP::GroupeCompatible:
      cle = "WinSelecRessourceGEPGroupes";
      break;
    default:
      break;
  }
  return TraduireOuCle(cle) + " " + NomAdministration;
}

std::vector<std::int32_t> TSelecRessourcesGEP::LargeursColonnes() const {
  switch (Genre) {
    case TGenreSelecGEP::Matiere:
    case TGenreSelecGEP::MatiereSansEquivalent:
      return {50, 160, 210};
    case TGenreSelecGEP::Professeur:
      return {150, 150};
    case TGenreSelecGEP::Classe:
    case TGenreSelecGEP::GroupeCompatible:
      return {140};
  }
  return {};
}

}  // namespace brevanor::gep
