#include "forecast/distribution/models/ModeleRepartitionEquipePedagogique.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "engine/models/OutilsModelesCalcul.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

constexpr std::int64_t mepVide = std::numeric_limits<std::uint32_t>::max();

// The position of a record in a walk of its sort index (from 1; 0 when not met).
template <class F>
std::map<std::uint32_t, std::int64_t> mepPositions(F&& parcourir) {
  std::map<std::uint32_t, std::int64_t> positions;
  std::int64_t rang = 0;
  parcourir([&](std::uint32_t n) { positions[n] = ++rang; });
  return positions;
}

}  // namespace

TModeleRepartitionEquipePedagogique::TModeleRepartitionEquipePedagogique(TContexteApplication& contexte,
                                                                         std::int32_t numeroBase)
    : Contexte(contexte), NumeroBase(numeroBase) {}

TNetBase* TModeleRepartitionEquipePedagogique::Base() const { return Contexte.BaseExistante(NumeroBase); }

bool TModeleRepartitionEquipePedagogique::Actualiser(std::uint32_t classe) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || classe == 0 || TableServicesRepartition(base) == nullptr) return false;
  Classe = classe;
  Lignes.clear();
  Total = 0;
  // The subject's election mode for the class: the first subject-MEF relation of the class's
  // MEF in their order; none: 1.
  const std::vector<std::uint32_t> mefs = MEFsDeClasse(base, classe);
  const auto modalite = [&](std::uint32_t matiere) -> std::uint8_t {
    for (const std::uint32_t mef : mefs)
      for (const std::uint32_t r : TRelationMatiereMEF::ListeDuMEF(base, mef)) {
        TypeRelationMatiereMEF rel;
        if (TRelationMatiereMEF::Lire(base, r, rel) && rel.Matiere == matiere) return rel.ModaliteDElection;
      }
    return 1;
  };
  std::map<std::int32_t, std::vector<std::size_t>> parMatiere;
  (void)PourChaqueServiceRepartitionDeClasse(base, classe, [&](std::uint32_t n) {
    TypeServiceRepartition s;
    if (!LireServiceRepartition(base, n, s)) return false;
    TLigneEquipePedagogique l;
    l.Service = n;
    l.Matiere = s.Matiere;
    l.RangMatiere = static_cast<std::int32_t>(TMatiere::RangLibelle(base, s.Matiere));
    l.Heures = s.DureeService;
    l.Modalite = modalite(s.Matiere);
    if (s.Professeur != 0 && s.Professeur != TAccesProfesseurs::NumeroVide(base))
      l.Textes[2] = TAccesProfesseurs::GetNom(base, s.Professeur) + " " + TAccesProfesseurs::GetPrenom(base, s.Professeur);
    if (s.Discipline != 0 && s.Discipline != TDiscipline::NumeroVide(base))
      l.Textes[3] = TDiscipline::GetNomEtLibelle(base, s.Discipline, " ");
    Total += s.DureeService;
    parMatiere[l.RangMatiere].push_back(Lignes.size());
    Lignes.push_back(std::move(l));
    return false;
  });
  for (const auto& [rang, lignes] : parMatiere) {
    if (lignes.size() < 2) continue;
    TLigneEquipePedagogique sousTotal;
    sousTotal.RangMatiere = rang;
    sousTotal.Matiere = Lignes[lignes.front()].Matiere;
    sousTotal.Modalite = Lignes[lignes.front()].Modalite;
    sousTotal.MatierePartagee = true;
    for (const std::size_t i : lignes) {
      Lignes[i].MatierePartagee = true;
      sousTotal.Heures += Lignes[i].Heures;
    }
    Lignes.push_back(std::move(sousTotal));
  }
  static constexpr const char* lettres[] = {"", "S", "O", "F", "N", "X"};
  for (TLigneEquipePedagogique& l : Lignes) {
    l.Textes[0] = TMatiere::LibelleDe(base, l.Matiere);
    l.Textes[1] = l.Modalite < std::size(lettres) ? lettres[l.Modalite] : "";
    TOutilDuree::FormaterDuree(Contexte, TDuree(l.Heures), l.Textes[4]);
  }
  std::string total;
  TOutilDuree::FormaterDuree(Contexte, TDuree(Total), total);
  TexteTotal = TexteModele("FicAffRepartitionEquipePedagogiqueTotal") + " " + total;
  CalculerTri(base);
  return true;
}

void TModeleRepartitionEquipePedagogique::Trier(std::int32_t colonne) {
  ColonneTri = colonne;
  if (TNetBase* base = Contexte.BaseExistante(NumeroBase)) CalculerTri(base);
}

void TModeleRepartitionEquipePedagogique::CalculerTri(TNetBase* base) {
  const auto profs = mepPositions([&](auto&& noter) {
    (void)TAccesProfesseurs::PourChaque(base, 3, [&](std::uint32_t p) {
      noter(p);
      return false;
    });
  });
  const auto disciplines = mepPositions([&](auto&& noter) {
    (void)TDiscipline::PourChaque(base, 3, [&](std::uint32_t d, const TypeDiscipline&) {
      noter(d);
      return false;
    });
  });
  const auto position = [](const std::map<std::uint32_t, std::int64_t>& m, std::uint32_t n) {
    const auto i = m.find(n);
    return i != m.end() ? i->second : mepVide;
  };
  // Each row's value by the column's rule; a subtotal row too.
  for (TLigneEquipePedagogique& l : Lignes) {
    TypeServiceRepartition s;
    const bool service = l.Service != 0 && LireServiceRepartition(base, l.Service, s);
    switch (ColonneTri) {
      case 1: l.ValeurTri = l.RangMatiere; break;
      case 2: l.ValeurTri = l.Modalite != 0 ? l.Modalite : mepVide; break;
      case 3: l.ValeurTri = service ? position(profs, s.Professeur) : mepVide; break;
      case 4: l.ValeurTri = service ? position(disciplines, s.Discipline) : mepVide; break;
      case 5: l.ValeurTri = static_cast<std::int64_t>(l.Heures * 86400 + 0.5); break;
      default: l.ValeurTri = 0;
    }
  }
  // A subject's block moves whole with its subtotal row's value, the subtotal heading it.
  std::map<std::int32_t, std::int64_t> bloc;
  for (const TLigneEquipePedagogique& l : Lignes)
    if (l.Service == 0) bloc[l.RangMatiere] = l.ValeurTri;
  std::stable_sort(Lignes.begin(), Lignes.end(), [&](const auto& a, const auto& b) {
    const auto cle = [&](const TLigneEquipePedagogique& l) {
      const auto i = bloc.find(l.RangMatiere);
      const bool enBloc = l.MatierePartagee && i != bloc.end();
      return std::tuple(enBloc ? i->second : l.ValeurTri, l.RangMatiere, enBloc ? (l.Service == 0 ? 0 : 1) : 0,
                        enBloc ? l.ValeurTri : 0, l.Service);
    };
    return cle(a) < cle(b);
  });
}

}  // namespace brevanor
