#pragma once
// A stand-in of the engine services of a base: places a course when no placed course sharing
// one of its resources (through the course-resource relations) meets it on the grid and on
// the weeks, else lists those courses with reason 1; un-places by taking the weeks off the
// course. Each call is recorded. The splits and the un-placing on weeks are the model's own.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/FractionnementCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

class TFauxMoteur : public TServicesMoteurCours {
 public:
  TNetBase* Base = nullptr;  // the base it works on (not owned), set before use

  struct TAppel {
    char Routine;  // 'P' placement, 'F' child placement, 'D' un-place, 'S' change signalled
    std::uint32_t Cours = 0, Place = 0, Duree = 0;
    std::uint8_t Options = 0, Periode = 0;
    TypeDomaineHebdomadaire Semaines;
    bool Drapeau4 = false, Drapeau2 = false;
  };
  std::vector<TAppel> Appels;
  std::map<std::uint32_t, std::uint32_t> Arrangements;  // father -> count (0 when absent)

  void PlacerCoursDansGrille(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                             std::uint8_t options, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                             std::uint8_t periode) override {
    Appels.push_back({'P', cours, place, duree, options, periode, semaines});
    Placer(cours, place, refus, duree, semaines, periode, false);
  }
  void PlacerCoursFilsDansPere(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                               std::uint8_t options, const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                               std::uint8_t periode) override {
    Appels.push_back({'F', cours, place, duree, options, periode, semaines});
    Placer(cours, place, refus, duree, semaines, periode, true);
  }
  void DeposerCoursDeGrille(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool drapeau4,
                            bool drapeau2) override {
    TAppel a{'D', cours};
    a.Semaines = semaines;
    a.Drapeau4 = drapeau4;
    a.Drapeau2 = drapeau2;
    Appels.push_back(a);
    Modifier(cours, [&](TypeCours& c) {
      c.DomaineCours = c.DomaineCours - semaines;
      if (c.DomaineCours.EstVide()) {
        c.Etat = EC_NonPlace;
        c.Place = TCours::NonPlace(Base);
      }
    });
  }
  void SignalerChangementCours(std::uint32_t cours) override { Appels.push_back({'S', cours}); }
  bool TropArrangementsFils(std::uint32_t pere, std::uint32_t& nombre) override {
    nombre = Arrangements.count(pere) != 0 ? Arrangements[pere] : 0;
    return nombre > 120;
  }
  void RecalculerOccupationAnnuelle(bool) override {}
  void RetirerRessourceDesStatistiques(std::uint8_t, std::uint32_t) override {}

  // The routines called, in order ("PD": a placement, then an un-place).
  std::string Routines() const {
    std::string s;
    for (const TAppel& a : Appels) s += a.Routine;
    return s;
  }

 protected:
  // The splits and the un-placing on weeks are the model's own routines, on this base.
  TNetBase* BaseMoteur() const override { return Base; }

 private:
  template <class F>
  void Modifier(std::uint32_t cours, F&& changer) {
    TNetGenre* t = TCours::Table(Base);
    TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(*Base->Contexte(), Base->GetNumero()).Acces;
    TPositionGardee garde(t);
    if (t == nullptr || acces == nullptr || !t->AllerA(cours)) return;
    changer(*reinterpret_cast<TypeCours*>(t->Article()));
    TResultat* r = acces->EnregistrerCoursCourant();
    EXPECT_EQ(r, nullptr);
    Liberer(r);
  }

  static bool FauxMoteurPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

  void Placer(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus, std::uint32_t duree,
              const TypeDomaineHebdomadaire& semaines, std::uint8_t periode, bool fils) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return;
    const std::uint32_t d = duree != 0 ? duree : c.Duree;
    const std::uint32_t nonPlace = TCours::NonPlace(Base);
    std::uint32_t absolue = place;
    if (fils) absolue += TCours::GetPlace(Base, c.CoursPere);
    if (place < nonPlace) {
      std::set<std::uint32_t> genants;
      for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(Base, cours)) {
        std::uint8_t genre = 0;
        std::uint32_t ressource = 0;
        if (!TRelationCoursRessource::GetRessource(Base, relation, genre, ressource)) continue;
        for (std::uint32_t autre : TRelationCoursRessource::RelationsDeRessource(Base, genre, ressource)) {
          const std::uint32_t k = TRelationCoursRessource::GetNumeroCours(Base, autre);
          TypeCours o;
          if (k == cours || !TCours::Lire(Base, k, o) || !FauxMoteurPlace(TCours::GetEtat(Base, k))) continue;
          const std::uint32_t debut = TCours::GetPlaceDe(Base, o);
          if (debut < absolue + d && absolue < debut + o.Duree && !(o.DomaineCours & semaines).EstVide())
            genants.insert(k);
        }
      }
      if (!genants.empty()) {
        refus.Raison = 1;
        refus.CoursGenants.assign(genants.begin(), genants.end());
        return;
      }
    }
    Modifier(cours, [&](TypeCours& m) {
      m.Place = place;
      m.Duree = d;
      m.Periode = periode;
      if (place < nonPlace) {
        m.DomaineCours = m.DomaineCours | semaines;
        if (!FauxMoteurPlace(m.Etat)) m.Etat = EC_Pose;
      } else {
        m.DomainePotentiel = semaines;
      }
    });
  }
};

}  // namespace brevanor::test
