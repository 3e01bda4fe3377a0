/*
 * Lets a test drive the verifier from plain containers: the test fills the public maps and lists
 * of the source, then builds the verifier over it. Positioning a course copies its number and
 * blocked state into the embedded course view, which later answers for that course, so positioning
 * must precede any read through the view. The verifier also creates a zone set that replaces the
 * real fit with a test's callback and logs each request, which lets a test check both the outcome
 * and the sequence of sets tried.
 */
#pragma once
// Helpers of the verifier's tests: a base given by hand (resources, periods, courses,
// constraint records, subject constraints), a zone set whose fit passes or fails as a test
// decides and that records every set it was asked, and a verifier whose run state a test sets.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/DomainesFrequence.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

namespace brevanor::essai {

// The course check's view of the current course: two steps over the whole year, every
// place refused when the course is blocked.
class TSourceCoursSimple : public ISourceCoursVerificateur {
 public:
  bool CoursCourant(TCoursSessionVerifie& c) override {
    c = Courant;
    return true;
  }
  // Adds the bit to the places already in both grids and keeps their other bits. The caller must
  // have sized the grids: an empty one stays empty, even for a blocked course.
  void IndisponibilitesCours(const TypeDomaineHebdomadaire&, std::vector<std::uint32_t> grilles[2]) override {
    if (!Bloque) return;
    for (int g = 0; g < 2; ++g)
      for (std::uint32_t& p : grilles[g]) p |= CaseDispoGenre2;
  }
  void RessourcesDuCours(const TypeDomaineHebdomadaire&, std::vector<TRessourceCoursVerifie>&) override {}
  void DisponibilitesRessource(const TRessourceCoursVerifie&, std::vector<TIndisponibiliteVerifiee>&) override {}
  void IndisponibilitesRessource(const TRessourceCoursVerifie&, const TypeDomaineHebdomadaire&,
                                 std::vector<std::uint32_t>[2]) override {}
  TypeDomaineHebdomadaire DomaineFrequence(std::int32_t) override { return TypeDomaineHebdomadaire::AnneeEntiere(); }

  TCoursSessionVerifie Courant;
  bool Bloque = false;
};

class TSourceVerificateurEssai : public ISourceRessourcesVerificateur {
 public:
  // Number 0 asks for the whole list; another number gives itself or nothing. With CoursListe {3,
  // 8}, 0 gives {3, 8}, 8 gives {8} and 5 gives an empty list.
  std::vector<std::uint32_t> CoursAVerifier(std::uint32_t numero) override {
    if (numero == 0) return CoursListe;
    return std::find(CoursListe.begin(), CoursListe.end(), numero) != CoursListe.end()
               ? std::vector<std::uint32_t>{numero}
               : std::vector<std::uint32_t>{};
  }
  bool PositionnerCours(std::uint32_t numero) override {
    // Starting from a fresh object keeps the previous course's values from leaking in. The number
    // is not checked against CoursListe, so an unlisted course is positioned too.
    Simple.Courant = TCoursSessionVerifie{};
    Simple.Courant.Numero = numero;
    Simple.Courant.Duree = 2;
    Simple.Courant.AnneeComplete = Simple.Courant.SemainesActives = Simple.Courant.DomainePotentiel =
        TypeDomaineHebdomadaire::AnneeEntiere();
    Simple.Bloque = CoursBloques.count(numero) != 0;
    return true;
  }
  ISourceCoursVerificateur* SourceCours() override { return &Simple; }
  std::vector<std::uint32_t> Ressources(std::uint8_t genre) override { return Numeros[genre]; }
  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    const auto& n = Numeros[genre];
    return std::find(n.begin(), n.end(), numero) != n.end();
  }
  // An entry in PeriodesR wins even if its list is empty, which is how a test gives a resource no
  // period; without an entry the resource gets the single default period.
  std::vector<TypeDomaineHebdomadaire> Periodes(std::uint8_t genre, std::uint32_t numero, bool) override {
    auto it = PeriodesR.find({genre, numero});
    return it != PeriodesR.end() ? it->second : std::vector<TypeDomaineHebdomadaire>{PeriodeParDefaut};
  }
  TypeDomaineHebdomadaire SemainesActives() override { return Actives; }
  void Cours(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
             std::vector<TCoursRessourceLu>& cours) override {
    // Appends without clearing cours. Sharing part of the requested weeks is enough, and the
    // course is passed on with its own weeks, not cut to the request.
    for (const TCoursRessourceLu& c : CoursR[{genre, numero}])
      if (!(c.Semaines & semaines).EstVide()) cours.push_back(c);
  }
  void Contraintes(std::uint8_t genre, std::uint32_t numero, TContraintesRessourceLues& c) override {
    auto it = ContraintesR.find({genre, numero});
    // Overwrites the whole record, so a resource without an entry does not inherit what the
    // caller's variable held before.
    c = it != ContraintesR.end() ? it->second : TContraintesRessourceLues{};
  }
  void Occupation(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire&,
                  TypeZOKRessource& semaine) override {
    for (std::uint32_t p : Occupees[{genre, numero}])
      for (auto& w : semaine)
        if (p < w.size()) w[p] |= CaseDispoGenre1;
  }
  void IndisponibilitesCours(std::uint32_t, const TypeDomaineHebdomadaire&, TypeZOKRessource&) override {}
  std::uint32_t TauxOccupation(std::uint8_t, std::uint32_t) override { return 50; }
  bool SontPartiesLiees(std::uint32_t, std::uint32_t) override { return true; }
  bool PourChaqueContrainteMatiere(std::uint32_t classe,
                                   const std::function<bool(const TContrainteMatiereLue&)>& visite) override {
    // The first visit that returns true ends the walk and makes the result true. The visitor must
    // not add constraints meanwhile, since growing the vector would invalidate this loop.
    for (const TContrainteMatiereLue& c : ContraintesMatiere)
      if (c.Classe == classe && visite(c)) return true;
    return false;
  }

  // A course of one resource.
  TCoursRessourceLu& AjouterCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t numero,
                                  std::uint32_t duree) {
    // Registers the course for this resource alone: CoursListe and Numeros are separate and must
    // be filled by the test if the course or resource is to be listed.
    TCoursRessourceLu c;
    c.Numero = numero;
    c.Duree = duree;
    CoursR[{genre, ressource}].push_back(c);
    // The reference lets the test adjust the stored course, its weeks for instance. Use it before
    // adding another course to the same resource, as the vector may then move its elements.
    return CoursR[{genre, ressource}].back();
  }
  void AjouterContrainteMatiere(std::uint32_t numero, std::uint32_t classe, std::uint32_t m1, std::uint32_t m2,
                                std::uint8_t genre, std::uint32_t max = 0) {
    TContrainteMatiereLue c;
    c.Numero = numero;
    c.Classe = classe;
    c.Matiere1 = m1;
    c.Matiere2 = m2;
    c.Genre = genre;
    c.MaxHeures = max;
    ContraintesMatiere.push_back(c);
  }

  std::map<std::uint8_t, std::vector<std::uint32_t>> Numeros;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TypeDomaineHebdomadaire>> PeriodesR;
  TypeDomaineHebdomadaire PeriodeParDefaut = TypeDomaineHebdomadaire::Intervalle(1, 20);
  TypeDomaineHebdomadaire Actives = TypeDomaineHebdomadaire::AnneeEntiere();
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TCoursRessourceLu>> CoursR;
  std::map<std::pair<std::uint8_t, std::uint32_t>, TContraintesRessourceLues> ContraintesR;
  std::vector<TContrainteMatiereLue> ContraintesMatiere;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> Occupees;  // occupied places
  std::vector<std::uint32_t> CoursListe;
  // Consulted when a course is positioned, so a change made afterwards takes effect only at the
  // next positioning.
  std::set<std::uint32_t> CoursBloques;
  TSourceCoursSimple Simple;
};

// A zone set whose fit answers Passe(set, domain); a failing fit records its failure as the
// zone set does.
class TZonesDecidees : public TVZones {
 public:
  using TVZones::TVZones;
  bool Preparer(TVTypeFrequenceDomaine&) override { return true; }
  // The request is logged and shown to Observer before the decision, so passing and failing sets
  // both appear in Demandes, in call order.
  bool Verifier(TypeDiagnostics ensemble, TVTypeFrequenceDomaine& domaine, TypeDiagnostics& sortie) override {
    Demandes.push_back(ensemble);
    if (Observer) Observer(ensemble, domaine);
    sortie = ensemble;
    // Without a Passe callback every set fits; the test for emptiness comes first because calling
    // an empty std::function throws.
    if (!Passe || Passe(ensemble, domaine)) return true;
    // The failure is created under the owning verifier and carries the full requested set, since
    // sortie was not narrowed; RemplirEchec then completes it from the domain.
    TVEchec* e = CreerElement<TVEchec>(ProprietaireDe<TVerificateur>(), sortie);
    RemplirEchec(domaine, *e);
    return false;
  }

  std::function<bool(TypeDiagnostics, TVTypeFrequenceDomaine&)> Passe;
  std::function<void(TypeDiagnostics, TVTypeFrequenceDomaine&)> Observer;
  std::vector<TypeDiagnostics> Demandes;
};

// A verifier over a hand-made base with the test zone set; a test may set the run state.
class TVerificateurSurSource : public TVerificateur {
 public:
  explicit TVerificateurSurSource(TSourceVerificateurEssai* source) : TVerificateur(1) {
    TParametresVerificateur p;
    // These values must agree with one another: 5 days of 4 places make 20, numbered 0 to 19, the
    // last day is 4, and two halves a day make 10 half-days.
    p.DemiJourneesTravaillees = 10;
    p.JourneesTravaillees = 5;
    p.GrilleMoteur.Dimensions.PlacesParJour = 4;
    p.GrilleMoteur.Dimensions.NombrePlaces = 20;
    p.PasParJour = 4;
    p.DernierJour = 4;
    p.DernierePlace = 19;
    FixerParametres(p);
    FixerSourceRessources(source);
    // Created with the verifier as its parent; the pointer is kept so that a test can set Passe
    // and Observer and read Demandes.
    Zones = CreerElement<TZonesDecidees>(this);
  }
  using TVerificateur::FixerEtatParcours;
  TZonesDecidees* Zones;
};

// The numbers of a number list, in order.
inline std::vector<std::uint32_t> Numeros(const TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  t.VersTableauCardinal(v);
  return v;
}

}  // namespace brevanor::essai
