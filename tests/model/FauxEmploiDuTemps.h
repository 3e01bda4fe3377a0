#pragma once
// In-memory stand-ins of what the timetable kinds give the orders of a base: courses by
// number with their ident and calendar, calendars with their rank, week set and periods,
// the "none" reference records and the facade's refusal merge.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/reference/year/Alternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor::test {

class TFauxCoursEdt : public ICoursEmploiDuTemps {
 public:
  struct TCours {
    std::uint32_t Ident = 0;
    std::uint32_t Calendrier = 0;
  };
  std::map<std::uint32_t, TCours> Cours;  // by number
  std::uint32_t GetIdent(std::uint32_t cours) override {
    const auto it = Cours.find(cours);
    return it != Cours.end() ? it->second.Ident : 0;
  }
  std::uint32_t NumeroDIdent(std::uint32_t ident) override {
    for (const auto& [numero, c] : Cours)
      if (c.Ident == ident) return numero;
    return 0;
  }
  bool LireCalendrier(std::uint32_t cours, std::uint32_t& calendrier) override {
    const auto it = Cours.find(cours);
    if (it == Cours.end()) return false;
    calendrier = it->second.Calendrier;
    return true;
  }
};

class TFauxCalendriersEdt : public ICalendriersEmploiDuTemps {
 public:
  std::map<std::uint32_t, std::int32_t> Rangs;                  // calendar -> rank
  std::map<std::int32_t, TypeDomaineHebdomadaire> Domaines;     // rank -> weeks
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Periodes;    // calendar -> weeks of its periods
  std::int32_t GetRang(std::uint32_t calendrier) override { return Rangs.count(calendrier) ? Rangs[calendrier] : 0; }
  TypeDomaineHebdomadaire DomaineDeRang(std::int32_t rang) override { return Domaines[rang]; }
  TypeDomaineHebdomadaire DomaineDansPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& d) override {
    return d & Periodes[calendrier];
  }
  std::map<std::uint32_t, std::vector<TypeDomaineHebdomadaire>> SemainesPeriodes;  // calendar -> each period
  std::vector<TypeDomaineHebdomadaire> SemainesDesPeriodes(std::uint32_t calendrier) override {
    return SemainesPeriodes[calendrier];
  }
};

class TFauxReferencesEdt : public IReferencesEmploiDuTemps {
 public:
  std::uint32_t MatiereVide() override { return 0; }
  std::uint32_t AlternanceVide() override { return 0; }
  std::uint32_t PonderationNeutre() override { return 1; }
};

// The no-alternation article is the base's own.
class TReferencesAlternanceDeBase : public TFauxReferencesEdt {
 public:
  std::uint32_t AlternanceVide() override { return TAlternance::NumeroVide(Base); }
  TNetBase* Base = nullptr;
};

// Merges a set of reasons as one element (code, 1) per reason.
class TFausseFacadeEdt : public IFacadeEmploiDuTemps {
 public:
  void FusionnerRefus(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons) override {
    for (std::uint8_t r = 0; r < 32; ++r)
      if ((raisons >> r & 1u) != 0) refus.push_back({r, 1});
  }
  // Records each call (mode, course, alternation); refuses the courses listed; otherwise, in
  // a mode that writes, hands the change to Ecrire when set.
  bool ModifierAlternanceUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t alternance,
                                 const TypeDomaineHebdomadaire&) override {
    Appels.push_back({mode, cours, alternance});
    if (Refuses.count(cours) != 0) return false;
    if (mode != 1 && Ecrire) Ecrire(cours, alternance);
    return true;
  }
  // Records each call (mode, course, weighting) among the calls; refuses the courses listed
  // (code 4); otherwise, in a mode that writes, hands the change to EcrirePonderation when set.
  std::uint32_t ModifierPonderationCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t ponderation,
                                         const TypeDomaineHebdomadaire&) override {
    Appels.push_back({mode, cours, ponderation});
    if (Refuses.count(cours) != 0) return 4;
    if (mode != 1 && EcrirePonderation) EcrirePonderation(cours, ponderation);
    return 0;
  }
  std::function<void(std::uint32_t, std::uint32_t)> EcrirePonderation;
  struct TAppel {
    std::uint8_t Mode;
    std::uint32_t Cours, Alternance;
  };
  std::vector<TAppel> Appels;
  std::set<std::uint32_t> Refuses;
  std::function<void(std::uint32_t, std::uint32_t)> Ecrire;
  // Records each call (mode, courses, discipline); refuses when a course is listed in Refuses;
  // otherwise, in a mode that writes, hands each course's change to EcrireDiscipline when set.
  bool ModifierDisciplineCours(std::uint8_t mode, const std::vector<std::uint32_t>& cours, std::uint32_t discipline,
                               const TypeDomaineHebdomadaire&) override {
    AppelsDiscipline.push_back({mode, cours, discipline});
    for (std::uint32_t c : cours)
      if (Refuses.count(c) != 0) return false;
    if (mode != 1 && EcrireDiscipline)
      for (std::uint32_t c : cours) EcrireDiscipline(c, discipline);
    return true;
  }
  // The same for the course label (mode, courses, label): AppelsLibelle, EcrireLibelle.
  bool ModifierLibelleCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours, std::uint32_t libelle,
                                     const TypeDomaineHebdomadaire&) override {
    AppelsLibelle.push_back({mode, cours, libelle});
    for (std::uint32_t c : cours)
      if (Refuses.count(c) != 0) return false;
    if (mode != 1 && EcrireLibelle)
      for (std::uint32_t c : cours) EcrireLibelle(c, libelle);
    return true;
  }
  struct TAppelDiscipline {
    std::uint8_t Mode;
    std::vector<std::uint32_t> Cours;
    std::uint32_t Discipline;
  };
  std::vector<TAppelDiscipline> AppelsDiscipline;
  std::vector<TAppelDiscipline> AppelsLibelle;  // the label in Discipline
  std::function<void(std::uint32_t, std::uint32_t)> EcrireLibelle;
  std::function<void(std::uint32_t, std::uint32_t)> EcrireDiscipline;
  // The same for the modality of courses (mode, courses, modality): AppelsModalite,
  // EcrireModalite.
  bool ModifierModaliteCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours,
                                      std::uint32_t modalite, const TypeDomaineHebdomadaire&) override {
    AppelsModalite.push_back({mode, cours, modalite});
    for (std::uint32_t c : cours)
      if (Refuses.count(c) != 0) return false;
    if (mode != 1 && EcrireModalite)
      for (std::uint32_t c : cours) EcrireModalite(c, modalite);
    return true;
  }
  std::vector<TAppelDiscipline> AppelsModalite;
  std::function<void(std::uint32_t, std::uint32_t)> EcrireModalite;
  // The same for the site of a course: recorded in AppelsSite, refused for Refuses, else
  // handed to EcrireSite in a mode that writes.
  bool ModifierSiteUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t site,
                           const TypeDomaineHebdomadaire&) override {
    AppelsSite.push_back({mode, cours, site});
    if (Refuses.count(cours) != 0) return false;
    if (mode != 1 && EcrireSite) EcrireSite(cours, site);
    return true;
  }
  std::vector<TAppel> AppelsSite;
  std::function<void(std::uint32_t, std::uint32_t)> EcrireSite;
  // The batch changes, written down as "R<genre>+<added>", "M<modality>", "C<value>" with the
  // courses; a change named in Refus answers one refusal (code 30), in Echecs fails.
  std::vector<std::pair<std::string, std::vector<std::uint32_t>>> Lots;
  std::set<char> Refus, Echecs;
  bool ModifierRessourcesCours(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>& ajouter,
                               const TypeDomaineHebdomadaire&, TypeRefusMultiple& refus) override {
    std::string t = "R" + std::to_string(genre);
    for (std::uint32_t a : ajouter) t += "+" + std::to_string(a);
    return Lot('R', std::move(t), cours, refus);
  }
  bool ModifierModaliteCours(const std::vector<std::uint32_t>& cours, std::uint32_t modalite,
                             const TypeDomaineHebdomadaire&, TypeRefusMultiple& refus) override {
    return Lot('M', "M" + std::to_string(modalite), cours, refus);
  }
  bool ModifierCoEnseignementCours(const std::vector<std::uint32_t>& cours, bool valeur, const TypeDomaineHebdomadaire&,
                                   TypeRefusMultiple& refus) override {
    return Lot('C', valeur ? "C1" : "C0", cours, refus);
  }
  bool Lot(char genre, std::string texte, const std::vector<std::uint32_t>& cours, TypeRefusMultiple& refus) {
    Lots.emplace_back(std::move(texte), cours);
    if (Refus.count(genre) != 0) refus.push_back({30, 1});
    return Echecs.count(genre) == 0;
  }
};

}  // namespace brevanor::test
