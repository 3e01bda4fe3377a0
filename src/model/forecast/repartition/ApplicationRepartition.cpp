// Applying the distribution to the courses: for each course of a handled service, the course
// with its children (or alone), the course links of its services and the teachers their
// groups were given; one teacher per part in place, or copies of the course when one teacher
// takes several parts.
#include "model/forecast/repartition/ApplicationRepartition.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/establishment/RepartitionCours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TSvr = TypeServiceRepartition;
using TRc = TypeRelationServiceRepartCours;

const TypeDomaineHebdomadaire arAnnee = TypeDomaineHebdomadaire::AnneeEntiere();

class TApplication {
 public:
  TApplication(TEmploiDuTemps& edt, bool aussiSansProf)
      : Edt(edt), Base(edt.NetBase()), AussiSansProf(aussiSansProf), Vide(TAccesProfesseurs::NumeroVide(Base)) {}

  // The teacher the link's group was given (0: none, or a group neither given nor locked).
  std::uint32_t Donne(const TRc& r) const {
    TSvr s;
    if (!LireServiceRepartition(Base, r.ServiceRepart, s)) return 0;
    if (s.EstPere == 0 && !LireServiceRepartition(Base, s.NumeroServicePere, s)) return 0;
    return s.EtatService == EtatAttribue || s.EtatService == EtatVerrouilleRepart ? s.Professeur : 0;
  }
  std::uint32_t ProfDuGroupe(const TRc& r) const {
    TSvr s;
    if (!LireServiceRepartition(Base, r.ServiceRepart, s)) return 0;
    if (s.EstPere == 0 && !LireServiceRepartition(Base, s.NumeroServicePere, s)) return 0;
    return s.Professeur;
  }

  bool Present(std::uint32_t cours, std::uint32_t prof) const {
    return prof != 0 && TRelationCoursRessource::Existe(Base, cours, GenreProfesseur, prof);
  }
  bool Changer(std::uint32_t cours, std::vector<std::uint32_t> retirer, std::vector<std::uint32_t> ajouter) const {
    return ModifierRessourcesUnCours(Edt, cours, GenreProfesseur, retirer, ajouter, arAnnee) == 0;
  }
  // The old teacher replaced by the new one in the course (0: taken off).
  bool Remplacer(std::uint32_t cours, std::uint32_t ancien, std::uint32_t nouveau) const {
    if (nouveau == ancien && Present(cours, nouveau)) return true;
    if (nouveau != 0 && nouveau != ancien && Present(cours, nouveau) && !Changer(cours, {nouveau}, {})) return false;
    std::vector<std::uint32_t> retirer;
    if (Present(cours, ancien)) retirer.push_back(ancien);
    std::vector<std::uint32_t> ajouter;
    if (nouveau != 0) ajouter.push_back(nouveau);
    return (retirer.empty() && ajouter.empty()) || Changer(cours, retirer, ajouter);
  }
  // The teacher a link's course receives: its group's, or the empty one when asked.
  std::uint32_t Nouveau(const TRc& r, bool fils) const {
    const std::uint32_t p = ProfDuGroupe(r);
    if (p != 0) return p;
    return AussiSansProf && !fils ? Vide : 0;
  }

  bool AppliquerUnite(std::uint32_t cours, bool fils, const std::vector<std::uint32_t>& unite, std::uint32_t applique,
                      const TRc& lien) {
    std::vector<std::pair<std::uint32_t, TRc>> liens;
    for (const std::uint32_t c : unite)
      for (const std::uint32_t l : GetRelationsServiceRepartitionDuCours(Base, c)) {
        TRc r;
        if (LireRelationServiceRepartCours(Base, l, r)) liens.emplace_back(l, r);
      }
    std::map<std::uint32_t, std::uint32_t> parProf;
    std::uint32_t m = 0;
    for (const auto& [l, r] : liens)
      if (const std::uint32_t p = Donne(r); p != 0) m = std::max(m, ++parProf[p]);
    // A placed course is taken off the grid first (a refusal leaves it where it is).
    TypeCours c;
    const bool place = TCours::Lire(Base, cours, c) &&
                       (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose);
    if (place && (m > 1 || lien.Professeur != applique)) (void)DeposerUnCours(Edt, cours, arAnnee, 0);
    if (m <= 1 || fils) {
      for (const auto& [l, r] : liens) {
        const std::uint32_t nouveau = Nouveau(r, fils);
        if ((nouveau != 0 || ProfDuGroupe(r) != 0) && !Remplacer(r.Cours, r.Professeur, nouveau)) return false;
      }
      return true;
    }
    std::vector<std::uint32_t> copies{cours};
    for (std::uint32_t i = 1; i < m; ++i) {
      const std::uint32_t copie = DupliquerCours(Edt, cours, arAnnee, 0);
      if (copie == 0) return false;
      copies.push_back(copie);
    }
    std::map<std::uint32_t, std::uint32_t> rangs;
    for (const auto& [l, r] : liens) {
      const std::uint32_t nouveau = Nouveau(r, false);
      if (nouveau == 0) continue;
      const std::uint32_t n = rangs[nouveau]++;
      if (n >= copies.size()) return false;
      // The link follows its part to the copy (its hours unchanged).
      if (n > 0) {
        TRc deplace = r;
        deplace.Position = 0;
        deplace.Ident = 0;
        deplace.Cours = copies[n];
        if (!ExecuterSupprimerRelationServiceRepartCours(Base, l, false) ||
            !ExecuterCreerRelationServiceRepartCoursSurModele(Base, deplace))
          return false;
      }
      for (std::uint32_t j = 0; j < copies.size(); ++j)
        if (!Remplacer(copies[j], r.Professeur, j == n ? nouveau : 0)) return false;
    }
    return true;
  }

  bool Executer(TBilanApplicationRepartition& bilan, TResultatParCode** resultat) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> services;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t n) {
      TSvr s;
      if (LireServiceRepartition(Base, n, s) &&
          (AussiSansProf || s.EtatService == EtatAttribue || s.EtatService == EtatVerrouilleRepart))
        services.emplace_back(s.EtatService, n);
      return false;
    });
    std::stable_sort(services.begin(), services.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bilan.Services = static_cast<std::uint32_t>(services.size());
    std::set<std::uint32_t> traites;
    std::uint32_t restants = bilan.Services;
    for (const auto& entree : services) {
      const std::uint32_t service = entree.second;
      // The waiting window counts the services left.
      if (Base->Contexte() != nullptr) DefinirJaugeDonnees(Base->Contexte(), restants--);
      TSvr s;
      if (!LireServiceRepartition(Base, service, s)) continue;
      std::vector<std::uint32_t> porteurs{service};
      (void)GetDescendantsServiceRepartition(Base, service, porteurs);
      for (const std::uint32_t p : porteurs)
        for (const std::uint32_t l : GetRelationsCoursDuServiceRepartition(Base, p)) {
          TRc r;
          if (!LireRelationServiceRepartCours(Base, l, r) || traites.count(r.Cours) != 0) continue;
          TypeCours c;
          if (!TCours::Lire(Base, r.Cours, c)) continue;
          const bool fils = c.Parente == PC_CoursFils;
          std::vector<std::uint32_t> unite{r.Cours};
          if (fils) {
            const std::uint32_t pere = c.CoursPere;
            unite = TCours::GetCoursFils(Base, pere);
            unite.insert(unite.begin(), pere);
          }
          traites.insert(unite.begin(), unite.end());
          const bool fait = EssayerDansTransaction(
              Base, [&, cours = r.Cours, lien = r] { return AppliquerUnite(cours, fils, unite, s.Professeur, lien); });
          (fait ? bilan.CoursAppliques : bilan.CoursRefuses).push_back(r.Cours);
        }
      if (!ExecuterSurArticleGenre(GenreServiceRepartition, Base, "TOrdreModifierProfEtIndiceInitialServiceRepartition",
                                   service, resultat, 0, [&](TOrdreDBReseauModal* o) {
                                     o->SetCardinal(0, s.Professeur);
                                     o->SetCardinal(1, 0);
                                   }))
        return false;
    }
    return true;
  }

 private:
  TEmploiDuTemps& Edt;
  TNetBase* Base;
  bool AussiSansProf;
  std::uint32_t Vide;
};

}  // namespace

bool AppliquerRepartitionAuxCours(TEmploiDuTemps& edt, bool aussiSansProf, TBilanApplicationRepartition& bilan,
                                  TResultatParCode** resultat) {
  bilan = {};
  TApplication a(edt, aussiSansProf);
  TNetBase* base = edt.NetBase();
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  bool fait = false;
  if (contexte == nullptr) return a.Executer(bilan, resultat);
  ExecuterAvecPatienceDonnees(contexte, TraduireOuCle("WinServiceRepartEnCours"),
                              [&] { fait = a.Executer(bilan, resultat); });
  // Afterwards, whatever was applied: the courses' sort values computed again (the course list
  // sorted), the change signalled to the work session and the course list refreshed.
  if (IServicesRepartition* services = ServicesRepartition(*contexte, base->GetNumero())) {
    std::vector<std::uint32_t> cours;
    (void)TCours::PourChaqueSelon(
        base, [](const TypeCours& c) { return c.Parente != PC_CoursFils; },
        [&](std::uint32_t n) {
          cours.push_back(n);
          return false;
        });
    for (const std::uint32_t n : cours) services->RecalculerValeursTriCours(n);
    services->SignalerModificationSession();
    services->ActualiserListeCours();
  }
  return fait;
}

}  // namespace brevanor
