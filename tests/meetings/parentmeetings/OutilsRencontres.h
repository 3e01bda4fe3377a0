/*
 * Gives tests a fixture whose helpers fill the inherited base and hand back record numbers that
 * later helpers take as arguments. Sessions, meetings, links and unavailabilities go through order
 * functions, which report into a result freed after each check. Teachers, students and guardians
 * are added directly as records, and Ecrire overwrites a stored meeting without an order.
 * Rencontre, ChangerSession and Indisponible work on the session held in the fixture.
 */
#pragma once
// A small base of meetings built through the orders: one evening session, teachers, students,
// guardians and their meetings; starts written into a record where a test needs a meeting
// already placed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPeriodes.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

class BaseRencontresEssai : public BasePeriodesEssai {
 protected:
  void SetUp() override {
    BasePeriodesEssai::SetUp();
    // A failure here leaves SetUp at once, and GoogleTest then skips the test body.
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    for (const TGenreTable* g : {&GenreTableClasse, &GenreTableProfesseur, &GenreMatiere}) {
      // One zeroed record, sized by the table itself, goes into each of these three tables before
      // a test adds its own.
      std::vector<std::uint8_t> vide(g->TailleMemoire, 0);
      Ajouter(*g, vide.data());
    }
    // Comes after the default periods are created, because Session asks the base for its default
    // period.
    session = Session(1020, 120, 15);
  }
  // Returns the new number without touching the session member: a test that opens a second session
  // must assign it for the other helpers to use it.
  std::uint32_t Session(std::int32_t debut, std::int32_t duree, std::int32_t dureeRencontre,
                        const std::string& libelle = "Soirée") {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerSessionRencontre(base, libelle, 46000, debut, duree, dureeRencontre,
                                      TSessionRencontre::PeriodeParDefaut(base), &r, 0, &n))
        << TexteResultat(r);
    // Freed only after the expectation, whose failure text reads r.
    Liberer(r);
    return n;
  }
  void ChangerSession(ChampSessionRencontre champ, double valeur) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierSessionRencontreNumero(base, session, champ, valeur, &r, 0)) << TexteResultat(r);
    Liberer(r);
  }
  std::uint32_t Professeur(const std::string& nom) {
    TypeProfesseur p{};
    EcrireTexteCourt(&p.Nom, LongueurNomProfesseur, nom);
    return Ajouter(GenreTableProfesseur, &p);
  }
  std::uint32_t Eleve(const std::string& nom) {
    TypeEleve e{};
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    return Ajouter(GenreEleve, &e);
  }
  std::uint32_t Responsable(const std::string& nom) {
    TypeResponsable g{};
    EcrireTexteCourt(&g.Nom, 20, nom);
    return Ajouter(GenreResponsable, &g);
  }
  // A meeting of the session's length, unless one is given (written into its record).
  std::uint32_t Rencontre(std::uint32_t eleve, std::uint32_t professeur, std::uint32_t duree = 0) {
    std::uint32_t n = 0;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRencontre(base, session, eleve, professeur, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    // Zero keeps the length set by the order; 30, for example, is written over it afterwards,
    // outside the order.
    if (duree != 0) Ecrire(n, [&](TypeRencontre& a) { a.Duree = duree; });
    return n;
  }
  // The meeting comes first; both numbers have the same type, so the compiler won't catch a swap.
  void Lier(std::uint32_t rencontre, std::uint32_t responsable) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationRencontreResponsable, base, rencontre, responsable, 0, &r, 0))
        << TexteResultat(r);
    Liberer(r);
  }
  // The element's unavailable minutes in the session.
  void Indisponible(std::uint8_t genre, std::uint32_t element, std::initializer_list<std::uint16_t> minutes) {
    TIndisponibiliteRencontre e{};
    // The list is not a range: {0, 15} marks 0 and 15 with two calls and makes none for the values
    // between.
    for (const std::uint16_t m : minutes) TMethodesIndisponibiliteRencontre::DefinirIndisponible(e, m, true);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDisponibiliteRencontre(base, session, element, genre, e, &r, 0)) << TexteResultat(r);
    Liberer(r);
  }
  template <class F>
  void Ecrire(std::uint32_t n, F&& changer) {
    // The whole record is read, changed and written back, so fields that changer leaves alone keep
    // their stored values.
    TypeRencontre a = Lire(n);
    changer(a);
    ASSERT_TRUE(TypeQo::Modifier(TRencontre::Table(base)->Curseur(), n, &a));
  }
  // Written straight into the record: a meeting already placed at that start.
  void Placer(std::uint32_t n, std::uint32_t place, std::uint8_t etat = EtatRencontrePlacee) {
    // Place and state change in a single write. Nothing here compares meetings, so two can be
    // given the same start.
    Ecrire(n, [&](TypeRencontre& a) {
      a.Place = place;
      a.Etat = etat;
    });
  }
  TypeRencontre Lire(std::uint32_t n) {
    TypeRencontre a;
    EXPECT_TRUE(TRencontre::LireArticle(base, n, a));
    return a;
  }

  std::uint32_t session = 0;
};

}  // namespace brevanor::test
