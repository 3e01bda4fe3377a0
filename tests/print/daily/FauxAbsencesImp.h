/*
 * Stands in for the absences displays with containers that a test fills, so no absence has to be
 * computed. The maps hold the source rows, and the vectors hold what was built from them. The list
 * needs its resources before its rows are built, and sorting or totals work on the built rows.
 * Building appends, so earlier rows stay until they are cleared.
 */
#pragma once
// Absences displays of the tests: a list model whose rows are given per resource (an absence
// row followed by its courses), detail lines of courses given per course, and a grid table
// whose records are given per resource.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "print/daily/AffichagesAbsencesImp.h"

namespace brevanor::test {

using TCleRessourceAbs = std::pair<std::uint8_t, std::uint32_t>;

// Borrows the map of lines per course through a pointer, so the model that made this object has to
// outlive it.
class TFauxDetailCours : public IDetailCoursNonAssures {
 public:
  explicit TFauxDetailCours(const std::map<std::uint32_t, std::vector<TLigneDetailCours>>* parCours)
      : ParCours(parCours) {}
  // Lines gather in the order of the courses given, after those already held for that row. A
  // course absent from the map adds nothing, so a row with only unknown courses counts 0 lines.
  void AjouterCours(std::int32_t ligne, const std::vector<std::uint32_t>& cours, TCleRessourceAbs) override {
    for (std::uint32_t c : cours)
      if (const auto it = ParCours->find(c); it != ParCours->end())
        for (const auto& l : it->second) Lignes[ligne].push_back(l);
  }
  std::int32_t NombreLignes(std::int32_t ligne) const override {
    const auto it = Lignes.find(ligne);
    return it == Lignes.end() ? 0 : static_cast<std::int32_t>(it->second.size());
  }
  // k runs from 1 to NombreLignes(ligne). A row without lines or a k outside that range throws
  // std::out_of_range; k = 0 wraps to the largest index.
  TLigneDetailCours Ligne(std::int32_t ligne, std::int32_t k) const override {
    return Lignes.at(ligne).at(static_cast<std::size_t>(k - 1));
  }
  const std::map<std::uint32_t, std::vector<TLigneDetailCours>>* ParCours;
  std::map<std::int32_t, std::vector<TLigneDetailCours>> Lignes;
};

class TFausseListeAbsences : public IInfosAffichageListeAbsences {
 public:
  // The new model receives neither the resources nor the built rows, so ConstruireLignes yields
  // nothing until DefinirRessources is called on it. Sharing FormatDetail lets a test read from
  // its own model the format asked of a copy.
  std::unique_ptr<IInfosAffichageListeAbsences> NouveauModele() const override {
    auto m = std::make_unique<TFausseListeAbsences>();
    m->ParRessource = ParRessource;
    m->DetailsParCours = DetailsParCours;
    m->ReglagesModele = ReglagesModele;
    m->FormatDetail = FormatDetail;
    return m;
  }
  TReglagesListeAbsences Reglages() const override { return ReglagesModele; }
  void DefinirReglages(const TReglagesListeAbsences& r) override { ReglagesModele = r; }
  void Vider() override { LignesModele.clear(); }
  void DefinirRessources(const std::set<TCleRessourceAbs>& r) override { Ressources = r; }
  // Rows follow the order of the set's keys, whatever order the test gave them in, and a resource
  // without rows is skipped. A second call without Vider doubles the rows.
  void ConstruireLignes() override {
    for (const auto& r : Ressources)
      if (const auto it = ParRessource.find(r); it != ParRessource.end())
        LignesModele.insert(LignesModele.end(), it->second.begin(), it->second.end());
  }
  std::vector<TLigneAffichageAbsence>& Lignes() override { return LignesModele; }
  const std::vector<TLigneAffichageAbsence>& Lignes() const override { return LignesModele; }
  TTotauxListeAbsences Totaux() const override {
    TTotauxListeAbsences t;
    for (const auto& l : LignesModele) {
      // Course rows carry the absence's minutes again: with three courses AbsenceEssai puts 180 on
      // the absence and 60 on each course, so adding both levels would give 360.
      if (l.Niveau != 0) continue;
      for (std::size_t b = 0; b < NombreBitsMotifAbsence; ++b) t.Heures[b] += l.Heures[b];
      t.MinutesRemplacees += l.MinutesRemplacees;
    }
    return t;
  }
  // Absences by resource text (descending when the order is 1), each with its courses.
  void Trier() override {
    // Sorting works on blocks because AbsenceEssai leaves Ressource empty on course rows; sorted
    // singly, they would part from their absence. A leading course row also opens a block, so
    // back() has an element to return.
    std::vector<std::vector<TLigneAffichageAbsence>> absences;
    for (const auto& l : LignesModele) {
      if (l.Niveau == 0 || absences.empty()) absences.emplace_back();
      absences.back().push_back(l);
    }
    std::stable_sort(absences.begin(), absences.end(), [this](const auto& a, const auto& b) {
      return ReglagesModele.Tri == 1 ? a.front().Ressource > b.front().Ressource
                                     : a.front().Ressource < b.front().Ressource;
    });
    LignesModele.clear();
    for (const auto& a : absences) LignesModele.insert(LignesModele.end(), a.begin(), a.end());
  }
  std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours(std::uint8_t format, std::uint8_t) const override {
    *FormatDetail = format;
    return std::make_unique<TFauxDetailCours>(&DetailsParCours);
  }

  std::map<TCleRessourceAbs, std::vector<TLigneAffichageAbsence>> ParRessource;
  std::map<std::uint32_t, std::vector<TLigneDetailCours>> DetailsParCours;
  TReglagesListeAbsences ReglagesModele;
  std::set<TCleRessourceAbs> Ressources;
  std::vector<TLigneAffichageAbsence> LignesModele;
  // The format the last content model was made in, shared by the models made from this one.
  std::shared_ptr<std::uint8_t> FormatDetail = std::make_shared<std::uint8_t>(0);
};

// A copy starts with the records already added, and later changes to either table stay apart.
// Recreer drops the records but keeps the source map, so absences can be added again.
class TFausseTableGrille : public ITableGrilleAbsences {
 public:
  std::unique_ptr<ITableGrilleAbsences> Copier() const override { return std::make_unique<TFausseTableGrille>(*this); }
  void Recreer() override { Enregistrements.clear(); }
  void AjouterAbsences(std::uint8_t genre, std::uint32_t numero) override {
    if (const auto it = ParRessource.find({genre, numero}); it != ParRessource.end())
      Enregistrements.insert(Enregistrements.end(), it->second.begin(), it->second.end());
  }
  std::int32_t NombreEnregistrements() const override { return static_cast<std::int32_t>(Enregistrements.size()); }
  TEnregistrementGrilleAbsence Enregistrement(std::int32_t n) const override {
    return Enregistrements.at(static_cast<std::size_t>(n - 1));
  }
  std::map<TCleRessourceAbs, std::vector<TEnregistrementGrilleAbsence>> ParRessource;
  std::vector<TEnregistrementGrilleAbsence> Enregistrements;
};

// An absence of a resource with its courses (one detail row per course), hours of one reason
// bit split over the courses.
inline std::vector<TLigneAffichageAbsence> AbsenceEssai(const std::string& ressource, std::uint8_t genreMotif,
                                                        std::size_t bit, const std::vector<std::uint32_t>& cours,
                                                        TCleRessourceAbs cle = {}) {
  std::vector<TLigneAffichageAbsence> r;
  TLigneAffichageAbsence a;
  a.Niveau = 0;
  a.Ressource = ressource;
  a.GenreMotif = genreMotif;
  a.Motif = "Motif " + ressource;
  a.CouleurMotif = 0x0000FF;
  a.Dates = "05/01/27 de 08h00";
  // One hour per course, matching the sum of the course rows below: two courses give 120, and an
  // empty list gives 0 and no course row.
  a.Heures[bit] = 60 * static_cast<std::int32_t>(cours.size());
  a.Cours = cours;
  a.RessourceCours = cle;
  r.push_back(a);
  for (std::uint32_t c : cours) {
    TLigneAffichageAbsence d = a;
    d.Niveau = 1;
    d.Ressource.clear();
    d.Heures = {};
    d.Heures[bit] = 60;
    d.Cours = {c};
    d.Dates = "05/01/27 cours " + std::to_string(c);
    d.Resultats = {{1, "Remplacé", "M. X"}};
    r.push_back(d);
  }
  return r;
}

}  // namespace brevanor::test
