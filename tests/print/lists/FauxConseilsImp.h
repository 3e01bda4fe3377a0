#pragma once
// Council records and a councils display for the tests, in memory: the session's councils in
// display order, teachers named "NOM<n>" in their number order, presidents, students,
// guardians and other participants by number; the display's selection, extraction, sort and
// current council, and what was done to it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "print/lists/councils/ConseilsListeImp.h"

namespace brevanor::test {

class TFauxConseilsSession : public IConseilsSessionImp {
 public:
  std::vector<TConseilSessionImp> ConseilsSession() const override { return Conseils; }
  std::string NomProfesseur(std::uint32_t p, std::uint8_t format) const override {
    return (format >= 5 ? "M. " : "") + std::string("NOM") + std::to_string(p) + "/" + std::to_string(format);
  }
  std::int32_t RangProfesseur(std::uint32_t p) const override {
    auto it = Rangs.find(p);
    return it != Rangs.end() ? it->second : static_cast<std::int32_t>(p);
  }
  TPersonneConseilImp President(std::uint32_t p) const override { return Trouver(Presidents, p); }
  std::string NomPrenomEleve(std::uint32_t e) const override {
    auto it = Eleves.find(e);
    return it != Eleves.end() ? it->second : std::string();
  }
  TPersonneConseilImp Responsable(std::uint32_t r) const override { return Trouver(Responsables, r); }
  TPersonneConseilImp AutreParticipant(std::uint32_t a) const override { return Trouver(Autres, a); }
  std::vector<std::pair<std::string, std::uint32_t>> MatieresProfesseurs(const TConseilSessionImp&) const override {
    return Matieres;
  }

  std::vector<TConseilSessionImp> Conseils;
  std::map<std::uint32_t, std::int32_t> Rangs;
  std::map<std::uint32_t, TPersonneConseilImp> Presidents, Responsables, Autres;
  std::map<std::uint32_t, std::string> Eleves;
  std::vector<std::pair<std::string, std::uint32_t>> Matieres;

 private:
  static TPersonneConseilImp Trouver(const std::map<std::uint32_t, TPersonneConseilImp>& m, std::uint32_t n) {
    auto it = m.find(n);
    return it != m.end() ? it->second : TPersonneConseilImp{};
  }
};

class TFauxAffichageConseils : public IAffichageConseilsImp {
 public:
  std::vector<std::int32_t> PositionsSelectionnees() const override { return Selection; }
  std::int32_t NombreConseilsExtraits() const override { return Extraits; }
  std::string ColonneTri() const override { return Tri; }
  void DefinirColonneTri(const std::string& c) override { Tri = c; }
  void TrierConseilsSession() override { ++Tris; }
  void MemoriserSelectionConseils() override { Memorisee = Selection; }
  void RestaurerSelectionConseils() override { Selection = Memorisee; }
  std::uint32_t ConseilCourant() const override { return Courant; }
  void SetConseilCourant(std::uint32_t c) override { Courant = c; }

  std::vector<std::int32_t> Selection, Memorisee;
  std::int32_t Extraits = 0, Tris = 0;
  std::string Tri = "1";
  std::uint32_t Courant = 0;
};

// A council of class nom (course number cours), placed on day jour at place, with president p.
inline TConseilSessionImp ConseilEssai(std::uint32_t cours, const std::string& nom, double jour, std::uint32_t place,
                                       std::uint32_t president, const std::string& salles = "") {
  TConseilSessionImp c;
  c.Conseil.Cours = cours;
  c.Conseil.Place = place;
  c.Date = jour;
  c.Classes = nom;
  c.President = president;
  if (president != 0) c.Conseil.NomPresident = "PRES" + std::to_string(president);
  c.Salles = salles;
  c.HeureDebut = jour != 0 ? std::to_string(8 + place % 10) + "h00" : "";
  c.Duree = "1h00";
  return c;
}

}  // namespace brevanor::test
