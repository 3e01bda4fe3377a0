#include "forecast/distribution/models/ModeleRepartitionParDiscipline.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/models/OutilsModelesCalcul.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/repartition/RegroupementServices.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Durations compared in whole seconds, so that equal hours give no overtime nor unused hours.
bool mrdPositif(double jours) { return jours * 86400 > 0.5; }

}  // namespace

TModeleRepartitionParDiscipline::TModeleRepartitionParDiscipline(TContexteApplication& contexte,
                                                                 std::int32_t numeroBase)
    : Contexte(contexte), NumeroBase(numeroBase) {}

std::string TModeleRepartitionParDiscipline::Duree(double jours) const {
  std::string texte;
  TOutilDuree::FormaterDuree(Contexte, TDuree(jours), texte);
  return texte;
}

std::string TModeleRepartitionParDiscipline::Ecart(double heuresSup, double inutilise) const {
  const double d = heuresSup - inutilise;
  return mrdPositif(d) ? "- " + Duree(d) : Duree(std::max(0.0, inutilise - heuresSup));
}

void TModeleRepartitionParDiscipline::Actualiser() {
  Lignes.clear();
  Services.clear();
  for (auto& rangee : Cumuls) rangee.fill({});
  TotalApport = TotalEnDiscipline = TotalHorsDiscipline = TotalInutilise = TotalHeuresSup = TotalNonAffecte = 0;
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || TableServicesRepartition(base) == nullptr) {
    Selectionner(-1);
    return;
  }
  const std::uint32_t sansDiscipline = TDiscipline::NumeroVide(base);
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(base);
  // The teachers of each discipline, in the teacher list's order.
  std::map<std::uint32_t, std::vector<std::uint32_t>> profsDe;
  (void)TAccesProfesseurs::PourChaque(base, 3, [&](std::uint32_t p) {
    TypeProfesseur t;
    if (p != vide && p != nonDesigne && TAccesProfesseurs::LireArticle(base, p, t)) profsDe[t.Discipline].push_back(p);
    return false;
  });
  (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t d, const TypeDiscipline&) {
    const auto profs = profsDe.find(d);
    if (d == sansDiscipline || profs == profsDe.end()) return false;
    TLigneRepartitionDiscipline total;
    total.Discipline = d;
    std::vector<TLigneRepartitionDiscipline> teachers;
    for (const std::uint32_t p : profs->second) {
      TLigneRepartitionDiscipline l;
      l.Discipline = d;
      l.Professeur = p;
      std::vector<std::uint32_t> services;
      (void)GetServicesRepartitionDeProfesseur(base, p, false, services);
      for (const std::uint32_t n : services) {
        TypeServiceRepartition s;
        if (!LireServiceRepartition(base, n, s) || s.EstPere == 0) continue;
        (s.Discipline == d ? l.EnDiscipline : l.HorsDiscipline) += s.DureeService;
      }
      TypeProfesseur t;
      (void)TAccesProfesseurs::LireArticle(base, p, t);
      l.Apport = t.QuotiteService - TAccesProfesseurs::GetAHE(base, p);
      const double affecte = l.EnDiscipline + l.HorsDiscipline;
      if (mrdPositif(affecte - l.Apport))
        l.HeuresSup = affecte - l.Apport;
      else if (mrdPositif(l.Apport - affecte))
        l.Inutilise = l.Apport - affecte;
      l.Textes[1] = TAccesProfesseurs::GetNom(base, p) + " " + TAccesProfesseurs::GetPrenom(base, p);
      total.EnDiscipline += l.EnDiscipline;
      total.HorsDiscipline += l.HorsDiscipline;
      total.Apport += l.Apport;
      total.HeuresSup += l.HeuresSup;
      total.Inutilise += l.Inutilise;
      teachers.push_back(std::move(l));
    }
    // The hours of the discipline nobody was given: not given or failed.
    double nonAffecte = 0;
    std::vector<std::uint32_t> services;
    (void)GetServicesRepartitionDeDiscipline(base, d, false, services);
    for (const std::uint32_t n : services) {
      TypeServiceRepartition s;
      if (LireServiceRepartition(base, n, s) && s.EstPere != 0 &&
          (s.EtatService == EtatNonAttribue || s.EtatService == EtatEnEchecRepart))
        nonAffecte += s.DureeService;
    }
    total.HorsDiscipline += nonAffecte;
    total.Textes[0] = TDiscipline::GetNomEtLibelle(base, d, " ");
    total.Textes[7] = Ecart(total.HeuresSup, total.Inutilise);
    TotalApport += total.Apport;
    TotalEnDiscipline += total.EnDiscipline;
    TotalHorsDiscipline += total.HorsDiscipline;
    TotalInutilise += total.Inutilise;
    TotalHeuresSup += total.HeuresSup;
    TotalNonAffecte += nonAffecte;
    Lignes.push_back(std::move(total));
    if (mrdPositif(nonAffecte)) {
      TLigneRepartitionDiscipline l;
      l.Discipline = d;
      l.NonAffecte = true;
      l.EnDiscipline = nonAffecte;
      l.Textes[1] = TexteModele(NiveauTaille < 2 ? "FicAffRepartitionParDisciplineSansProf"
                                                 : "FicAffRepartitionParDisciplineSansProfesseur");
      l.Textes[4] = Duree(nonAffecte);
      Lignes.push_back(std::move(l));
    }
    for (TLigneRepartitionDiscipline& l : teachers) Lignes.push_back(std::move(l));
    return false;
  });
  for (TLigneRepartitionDiscipline& l : Lignes) {
    if (l.NonAffecte) continue;
    l.Textes[2] = Duree(l.Apport);
    l.Textes[3] = Duree(l.EnDiscipline);
    l.Textes[4] = Duree(l.HorsDiscipline);
    if (mrdPositif(l.Inutilise)) l.Textes[5] = Duree(l.Inutilise);
    if (mrdPositif(l.HeuresSup)) l.Textes[6] = Duree(l.HeuresSup);
  }
  Cumuls[0][3] = Duree(TotalNonAffecte);
  Cumuls[1][0] = TexteModele("FicAffRepartitionPardisciplineTotaux");
  Cumuls[0][0] = TexteModele("FicAffRepartitionParDisciplineTotalNonAffecte");
  Cumuls[1][1] = Duree(TotalApport);
  Cumuls[1][2] = Duree(TotalEnDiscipline);
  Cumuls[1][3] = Duree(TotalHorsDiscipline);
  if (mrdPositif(TotalInutilise)) Cumuls[1][4] = Duree(TotalInutilise);
  if (mrdPositif(TotalHeuresSup)) Cumuls[1][5] = Duree(TotalHeuresSup);
  Cumuls[1][6] = Ecart(TotalHeuresSup, TotalInutilise);
  Selectionner(Selection < static_cast<std::int32_t>(Lignes.size()) ? Selection : -1);
}

void TModeleRepartitionParDiscipline::Selectionner(std::int32_t rang) {
  Selection = rang;
  Services.clear();
  TitreServices.clear();
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  ServicesVisibles = base != nullptr && rang >= 0 && rang < static_cast<std::int32_t>(Lignes.size()) &&
                     Lignes[static_cast<std::size_t>(rang)].Professeur != 0;
  if (ServicesVisibles) ActualiserServices(base);
}

void TModeleRepartitionParDiscipline::ActualiserServices(TNetBase* base) {
  const std::uint32_t prof = Lignes[static_cast<std::size_t>(Selection)].Professeur;
  std::vector<std::uint32_t> services;
  (void)GetServicesRepartitionDeProfesseur(base, prof, true, services);
  std::vector<TLigneServiceRepartitionDiscipline> lignes;
  for (const std::uint32_t n : services) {
    TypeServiceRepartition s;
    if (!LireServiceRepartition(base, n, s) || (s.EstPere != 0 && s.NombreDeFils != 0)) continue;
    TLigneServiceRepartitionDiscipline l;
    l.Service = n;
    l.Duree = s.DureeService;
    l.TexteDiscipline = TDiscipline::GetNom(base, s.Discipline).substr(0, 8);
    if (s.Matiere != 0) l.TexteMatiere = TMatiere::GetCode(base, s.Matiere);
    for (const std::uint32_t k : ClassesDuServiceRepartition(base, n))
      l.TexteClasses += (l.TexteClasses.empty() ? "" : ", ") + TAccesClasses::GetNom(base, k);
    l.TexteClasses = l.TexteClasses.substr(0, 40);
    lignes.push_back(std::move(l));
  }
  // A subtotal for each discipline and subject, the total of all when there are hours.
  std::map<std::pair<std::string, std::string>, double> groupes;
  double somme = 0;
  for (const auto& l : lignes) {
    groupes[{l.TexteDiscipline, l.TexteMatiere}] += l.Duree;
    somme += l.Duree;
  }
  for (const auto& [cle, d] : groupes) {
    TLigneServiceRepartitionDiscipline l;
    l.SousTotal = true;
    l.Duree = d;
    l.TexteDiscipline = cle.first;
    l.TexteMatiere = cle.second;
    lignes.push_back(std::move(l));
  }
  if (mrdPositif(somme)) {
    TLigneServiceRepartitionDiscipline l;
    l.Total = true;
    l.Duree = somme;
    lignes.push_back(std::move(l));
  }
  // The index: discipline, subject, longest first, classes, service.
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.TexteDiscipline, a.TexteMatiere, -a.Duree, a.TexteClasses, a.Service) <
           std::tuple(b.TexteDiscipline, b.TexteMatiere, -b.Duree, b.TexteClasses, b.Service);
  });
  for (auto& l : lignes) l.TexteDuree = Duree(l.Duree);
  Services = std::move(lignes);
  TitreServices = TAccesProfesseurs::GetNom(base, prof) + " - " + TexteModele("FicAffRepartitionParDisciplineServicesDe");
}

}  // namespace brevanor
