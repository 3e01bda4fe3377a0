/*
 * Answers the meeting print's questions from containers a test fills by hand, and writes the
 * people those meetings refer to into a real base. One vector of meetings feeds the lookups by
 * teacher, guardian and student as well as the list rows, so a change to it shows in all of them
 * at the next call. Class and student names are still read from the base, so its pointer has to be
 * set before rows are built. The family helper returns record numbers, which its link method takes
 * and which can serve as the keys in the meetings.
 */
#pragma once
// What the meeting print tests share: the meetings subsystem and its windows stood in for by
// tables the test fills (sessions, meetings, rooms, planning columns, the list display's rows
// and sort columns), and the families of a school built by the product's orders: students in
// classes, guardians with addresses, the links between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "netbase/NetBase.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor::test {

class TRencontresEssai : public IRencontresImp, public IFenetresRencontresImp {
 public:
  // ---- The meetings
  TNetBase* Base() override { return base; }
  std::uint32_t SessionCourante() override { return 1; }
  std::uint32_t ClasseChoisie() override { return Classe; }
  // One entry per meeting, whatever its session: a student with two meetings comes back twice, in
  // the order of the meetings.
  std::vector<std::uint32_t> ElevesAvecRencontre(std::uint32_t) override {
    std::vector<std::uint32_t> e;
    for (const auto& r : Rencontres) e.push_back(r.Eleve);
    return e;
  }
  std::vector<std::uint32_t> ClassesDeSession(std::uint32_t) override { return Classes; }
  std::vector<std::int32_t> LignesElevesSelectionnees() override { return {}; }
  std::int32_t ColonneTriEleves() override { return 0; }
  // A value of 1 for d picks the selection; any other value gives the whole list. Responsables
  // follows the same rule.
  std::vector<std::uint32_t> Professeurs(std::uint8_t d, std::uint8_t) override { return d == 1 ? SelectionProfs : Profs; }
  std::vector<std::uint32_t> Responsables(std::uint8_t d) override { return d == 1 ? SelectionResp : Resp; }
  TListeElevesRencontre& ListeEleves() override { return Liste; }
  // Only session 1 exists, the number SessionCourante gives; any other yields no session.
  std::optional<TSessionRencontreImp> Session(std::uint32_t s) override {
    if (s != 1) return std::nullopt;
    return LaSession;
  }
  std::vector<TRencontreImp> RencontresProfesseur(std::uint32_t s, std::uint32_t p) override {
    return Filtrer(s, [p](const TRencontreImp& r) { return r.Professeur == p; });
  }
  std::vector<TRencontreImp> RencontresResponsable(std::uint32_t s, std::uint32_t g) override {
    return Filtrer(s, [g](const TRencontreImp& r) {
      return std::find(r.Responsables.begin(), r.Responsables.end(), g) != r.Responsables.end();
    });
  }
  std::vector<TRencontreImp> RencontresEleve(std::uint32_t s, std::uint32_t e) override {
    return Filtrer(s, [e](const TRencontreImp& r) { return r.Eleve == e; });
  }
  // Looked up with find, so asking for a teacher without a room adds no entry to Salles. The
  // session is ignored.
  std::string SalleProfesseur(std::uint32_t p, std::uint32_t) override {
    const auto it = Salles.find(p);
    return it != Salles.end() ? it->second : std::string();
  }

  // ---- The windows
  std::vector<TColonnePlanningRencontreImp> ColonnesPlanning() override { return Colonnes; }
  bool RegroupementParSalle() override { return Regroupement; }
  std::vector<TVoeuRencontreImp> LignesListeRencontres() override { return TableVoeux(Rencontres, ""); }
  // Each call is counted in LecturesTri, so a test can tell how often the sort was read.
  std::string ColonneTri(std::int32_t genre) override {
    ++LecturesTri;
    return genre == 2 ? "ColNomEleve" : "ColDebutRencontre";
  }
  // Kept as the meeting list keeps them, ordered by start (the test's only order), or by
  // student for "ColNomEleve".
  std::vector<TVoeuRencontreImp> TableVoeux(const std::vector<TRencontreImp>& rencontres,
                                            std::string_view colonne) override {
    std::vector<TVoeuRencontreImp> t;
    for (const TRencontreImp& r : rencontres) {
      // Meetings not marked indispensable give no row, and with Classe set, neither do those of
      // students in other classes.
      if (!r.EstIndispensable) continue;
      if (Classe != 0 && ClasseEleve(r.Eleve) != Classe) continue;
      TVoeuRencontreImp v;
      v.Rencontre = r;
      // Only the row's copy gets 1440, which puts an unplaced meeting after those with a smaller
      // Place; the one in Rencontres stays unplaced.
      if (!r.EstPlacee()) v.Rencontre.Place = 1440;
      v.Classe = ClasseEleve(r.Eleve);
      v.Salle = SalleProfesseur(r.Professeur, 1).substr(0, 15);
      v.NomEleve = NomPrenomEleve(base, r.Eleve).substr(0, 50);
      v.Priorite = Priorite(r.VoeuProfesseur, r.VoeuEleve);
      t.push_back(std::move(v));
    }
    // Stable, so rows with equal keys keep the order of the meetings passed in. Classes compare by
    // name, not by number, and any column other than these two falls back to the start.
    std::stable_sort(t.begin(), t.end(), [&](const TVoeuRencontreImp& a, const TVoeuRencontreImp& b) {
      if (colonne == "ColNomEleve") return a.NomEleve < b.NomEleve;
      if (colonne == "ColClasse") return NomClasseRencontre(base, a.Classe) < NomClasseRencontre(base, b.Classe);
      return a.Rencontre.Place < b.Rencontre.Place;
    });
    return t;
  }
  std::string TexteContenuRencontre(std::uint32_t rencontre, std::int32_t position) override {
    return position == 2 ? "Matière " + std::to_string(rencontre) : position == 3 ? "Salle " + std::to_string(rencontre) : "";
  }

  // The teacher's wish comes first in the key: (2, 1) gives 1 but (1, 2) gives 2. Pairs absent
  // from the table, such as (0, 1) or (0, 0), give 7, the last rank.
  static std::uint8_t Priorite(std::uint8_t t, std::uint8_t f) {
    static const std::map<std::pair<int, int>, std::uint8_t> p{{{2, 2}, 0}, {{2, 1}, 1}, {{1, 2}, 2}, {{2, 0}, 3},
                                                               {{0, 2}, 4}, {{1, 1}, 5}, {{1, 0}, 6}};
    const auto it = p.find({t, f});
    return it != p.end() ? it->second : 7;
  }
  std::uint32_t ClasseEleve(std::uint32_t e) const { return ClasseEleveRencontre(base, e); }

  TNetBase* base = nullptr;
  // 0 means no class filter in TableVoeux.
  std::uint32_t Classe = 0;
  TSessionRencontreImp LaSession{"Rencontres de décembre", 0, 8 * 60 + 30, 90};
  std::vector<TRencontreImp> Rencontres;
  std::vector<std::uint32_t> Classes, Profs, Resp, SelectionProfs, SelectionResp;
  std::map<std::uint32_t, std::string> Salles;
  std::vector<TColonnePlanningRencontreImp> Colonnes;
  bool Regroupement = true;
  int LecturesTri = 0;
  TListeElevesRencontre Liste;

 private:
  // Keeps copies, in their order, of the meetings that are both in session s and accepted by
  // garder.
  template <class F>
  std::vector<TRencontreImp> Filtrer(std::uint32_t s, F garder) const {
    std::vector<TRencontreImp> r;
    for (const auto& m : Rencontres)
      if (m.Session == s && garder(m)) r.push_back(m);
    return r;
  }
};

// Families made through the product's orders.
struct TFamillesEssai {
  TNetBase* Base = nullptr;
  // Returns the new student's record number; a class of 0 creates no class link.
  std::uint32_t Eleve(const std::string& nom, const std::string& prenom, std::uint32_t classe, double naissance = 0) {
    TypeEleve e = TEleve::Vierge(Base);
    e.Date = naissance;
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, 25, prenom);
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(Base, e, &res));
    Liberer(res);
    // Relies on the creation leaving the table's cursor on the new record, so it is read before
    // the class link is made. A failed EXPECT does not stop the function, so the number means
    // something only if the creation succeeded.
    const std::uint32_t n = TypeQo::ArticleCourant(TEleve::Table(Base)->Curseur());
    if (classe != 0) {
      res = nullptr;
      EXPECT_TRUE(CreerRelationRessourceEleve(Base, classe, n, GenreClasse, &res));
      Liberer(res);
    }
    return n;
  }
  std::uint32_t Responsable(const std::string& nom, const std::string& prenoms, const std::string& adresse = {},
                            const std::string& codePostal = {}, const std::string& email = {}) {
    TypeResponsable g;
    // Initialises the whole record first; the fields written below then replace their initial
    // values.
    TAccesResponsables::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 20, nom);
    EcrireTexteCourt(&g.Prenoms, 25, prenoms);
    EcrireTexteCourt(&g.Adresse1, 32, adresse);
    EcrireTexteCourt(&g.CodePostal, 5, codePostal);
    EcrireTexteCourt(&g.EMail, 50, email);
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(CreerResponsableSurModele(Base, g, &res));
    Liberer(res);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  // Takes numbers returned by Eleve and Responsable, 0 standing for no guardian.
  void Lier(std::uint32_t eleve, std::uint32_t r1, std::uint32_t r2 = 0, bool separees = false,
            bool secondConvoque = true) {
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = r1, l.Responsable1Convoque = r1 != 0 ? 1 : 0;
    // With r2 = 7 and secondConvoque false, guardian 7 is linked but not convened; with r2 = 0 the
    // mark is 0 whatever secondConvoque says.
    l.Responsable2 = r2, l.Responsable2Convoque = r2 != 0 && secondConvoque ? 1 : 0;
    l.RencontresSeparees = separees ? 1 : 0;
    TResultatParCode* res = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(Base, l, &res));
    Liberer(res);
  }
};

}  // namespace brevanor::test
