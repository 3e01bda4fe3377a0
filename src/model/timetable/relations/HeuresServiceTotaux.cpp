// The totals of the service lines: by discipline, teacher and detail in teacher mode (with
// each teacher's obligation, other duration and excess or shortfall, and the global totals),
// by class, class part and detail in class mode.
#include <algorithm>
#include <map>

#include "model/timetable/relations/HeuresService.h"

namespace brevanor {

namespace {
// What a teacher brings to the excess or shortfall of its discipline.
struct TParProfesseurService {
  std::int32_t Discipline = 0;  // position
  std::uint32_t Ligne = 0;      // teacher line
  TDuree ObligationMoinsAutre;  // O - A
  TDuree Pondere;               // W
};

void totauxAjouter(TLigneService& total, const TLigneService& l, TDuree obligation, TDuree autre) {
  total.Obligation.Ajouter(obligation);
  total.AutreDuree.Ajouter(autre);
  total.Hebdomadaire.Ajouter(l.Hebdomadaire);
  total.NonAssure.Ajouter(l.NonAssure);
  total.Pondere.Ajouter(l.Pondere);
  total.PondereMoinsReel.Ajouter(l.PondereMoinsReel);
}

// The key of a total: the parts given, the rest zero or empty.
TLigneService totauxCle(const TLigneService& l, bool proprietaires, bool detail) {
  TLigneService cle;
  cle.LigneDiscipline = l.LigneDiscipline;
  cle.PositionDiscipline = l.PositionDiscipline;
  if (proprietaires) {
    cle.PositionProprietaire = l.PositionProprietaire;
    cle.PositionProprietaire2 = l.PositionProprietaire2;
  }
  if (detail) {
    cle.PositionMatiere = l.PositionMatiere;
    cle.Ensemble = l.Ensemble;
    cle.Modalite = l.Modalite;
  }
  return cle;
}
}  // namespace

void TTablesService::TotauxServiceProfesseurs(const TOptionsService& options) {
  std::vector<std::uint32_t> lignes;
  for (const std::uint32_t n : OrdreIndex1())
    if (!Service[n - 1].EstTotal()) lignes.push_back(n);
  std::vector<TParProfesseurService> parProfesseur;
  std::map<std::uint32_t, std::size_t> rangProfesseur;  // teacher line -> its record
  std::map<std::int32_t, std::uint32_t> totauxDisciplines;  // discipline position -> total line
  const auto numero = [&](const TLigneService& t) { return static_cast<std::uint32_t>(&t - Service.data() + 1); };

  for (const std::uint32_t n : lignes) {
    const TLigneService l = Service[n - 1];
    const std::uint32_t professeur = l.LigneProprietaire;
    TDuree obligation, autre;
    const auto trouve = rangProfesseur.find(professeur);
    std::size_t rang = 0;
    if (trouve == rangProfesseur.end()) {
      const TLigneProfesseurService& p = Professeurs[professeur - 1];
      obligation = options.ServiceAnnuel ? p.QuotiteAnnuelle : p.QuotiteService;
      autre = p.AutreDuree;
      rang = parProfesseur.size();
      rangProfesseur[professeur] = rang;
      parProfesseur.push_back({l.PositionDiscipline, professeur, obligation - autre, TDuree{}});
    } else {
      rang = trouve->second;
    }
    // Discipline total.
    TLigneService& discipline = Total(totauxCle(l, false, false), 1);
    totauxAjouter(discipline, l, obligation, autre);
    totauxDisciplines[l.PositionDiscipline] = numero(discipline);
    // Teacher total, its excess and shortfall on its running sums.
    TLigneService& enseignant = Total(totauxCle(l, true, false), options.NiveauxTotaux > 1 ? 1 : 0);
    totauxAjouter(enseignant, l, obligation, autre);
    const TDuree service = enseignant.Pondere + enseignant.AutreDuree;
    if (TDuree::Superieur(service, enseignant.Obligation)) enseignant.Exces = service - enseignant.Obligation;
    if (options.AvecDeficit && TDuree::Superieur(enseignant.Obligation, service))
      enseignant.Deficit = enseignant.Obligation - service;
    parProfesseur[rang].Pondere.Ajouter(l.Pondere);
    // Detail total: subject, set of classes and modality.
    TLigneService& detail = Total(totauxCle(l, true, true), options.NiveauxTotaux > 2 ? 1 : 0);
    totauxAjouter(detail, l, TDuree{}, TDuree{});
  }

  // The excess and shortfall of each discipline and of the school; shortfalls are held
  // there as negative amounts.
  for (const auto& [position, ligne] : totauxDisciplines) {
    TLigneService& discipline = Service[ligne - 1];
    for (const TParProfesseurService& p : parProfesseur) {
      if (p.Discipline != position) continue;
      if (TDuree::SuperieurOuEgal(p.Pondere, p.ObligationMoinsAutre)) {
        const TDuree exces = p.Pondere - p.ObligationMoinsAutre;
        discipline.Exces.Ajouter(exces);
        Globaux.Exces.Ajouter(exces);
      } else {
        const TDuree manque = p.ObligationMoinsAutre - p.Pondere;
        discipline.Deficit.Retrancher(manque);
        Globaux.Deficit.Retrancher(manque);
      }
    }
    Globaux.Hebdomadaire.Ajouter(discipline.Hebdomadaire);
    Globaux.NonAssure.Ajouter(discipline.NonAssure);
    Globaux.PondereMoinsReel.Ajouter(discipline.PondereMoinsReel);
    Globaux.AutreDuree.Ajouter(discipline.AutreDuree);
    Globaux.Obligation.Ajouter(discipline.Obligation);
  }
}

void TTablesService::LignesDisciplinesSansCours() {
  const TServicesHeures& s = Services();
  if (s.References == nullptr || s.Durees == nullptr || !s.Durees->TousCoursHorsFils()) return;
  for (const std::uint32_t d : s.References->DisciplinesDeStructure()) {
    const std::uint32_t ligne = LigneDisciplineService(d);
    if (ligne == 0) continue;
    const bool aUnTotal = std::any_of(Service.begin(), Service.end(), [&](const TLigneService& l) {
      return l.EstTotal() && l.LigneDiscipline == ligne && l.PositionProprietaire == 0;
    });
    if (aUnTotal) continue;
    TLigneService total;
    total.MarqueTotal = 1;
    total.LigneDiscipline = ligne;
    Service.push_back(std::move(total));
    IndexTotauxAJour = false;
  }
}

void TTablesService::TotauxServiceClasses(const TOptionsService& options) {
  std::vector<std::uint32_t> lignes;
  for (const std::uint32_t n : OrdreIndex1())
    if (!Service[n - 1].EstTotal()) lignes.push_back(n);
  for (const std::uint32_t n : lignes) {
    const TLigneService l = Service[n - 1];
    const bool horsEnseignement = l.HorsEnseignement != 0;
    const auto ajouter = [&](TLigneService& total) {
      if (!horsEnseignement) {
        total.Hebdomadaire.Ajouter(l.Hebdomadaire);
        total.NonAssure.Ajouter(l.NonAssure);
      }
      total.Pondere.Ajouter(l.Pondere);
    };
    // Class total: the class of the resource in both owner positions.
    TLigneService cle;
    cle.PositionDiscipline = l.PositionDiscipline;
    cle.PositionProprietaire = cle.PositionProprietaire2 = l.PositionProprietaire;
    ajouter(Total(cle, 1));
    // Class-part total.
    if (l.LigneProprietaire != 0 && Classes[l.LigneProprietaire - 1].Genre == LC_Partie) {
      cle.PositionProprietaire2 = l.PositionProprietaire2;
      ajouter(Total(cle, 1));
    }
    // Detail total: class, resource, subject, set of teachers, modality.
    TLigneService& detail = Total(totauxCle(l, true, true), options.NiveauxTotaux > 1 ? 1 : 0);
    detail.Hebdomadaire.Ajouter(l.Hebdomadaire);
    detail.NonAssure.Ajouter(l.NonAssure);
    detail.Pondere.Ajouter(l.Pondere);
  }
}

}  // namespace brevanor
