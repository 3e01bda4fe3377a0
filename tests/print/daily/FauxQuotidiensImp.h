/*
 * Feeds the daily prints with prepared rows and records what the prints ask for. Two of the models
 * can make a fresh model of themselves, which receives the source data but no current rows, so it
 * has to be computed before it can be read. Counters and requests sit behind shared pointers,
 * which lets a test see from its own model what was done on such a copy. Rows read by number count
 * from 1, and a number out of range returns false and leaves the output argument as it was.
 */
#pragma once
// Daily management displays of the tests: a courses-not-held model whose rows are given per
// resource (the rows a computation makes for it, all visible), with detail lines given per
// course; a summary whose rows are given; a modifications model whose lines and courses are
// given, the resources it was last computed for recorded.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "print/daily/AffichagesQuotidiensImp.h"
#include "print/daily/FauxAbsencesImp.h"

namespace brevanor::test {

class TFauxCoursNonAssures : public IInfosAffichageCoursNonAssures {
 public:
  // Settings, depth, selection and rows are not carried over: the caller has to set the selection
  // again, or CalculerLignes finds no resource and leaves the new model empty.
  std::unique_ptr<IInfosAffichageCoursNonAssures> NouveauModele() const override {
    auto m = std::make_unique<TFauxCoursNonAssures>();
    m->ParRessource = ParRessource;
    m->DetailsParCours = DetailsParCours;
    m->Calculs = Calculs;
    return m;
  }
  TReglagesCoursNonAssures Reglages() const override { return ReglagesModele; }
  void DefinirReglages(const TReglagesCoursNonAssures& r) override { ReglagesModele = r; }
  void DefinirProfondeur(std::int32_t p) override { Profondeur = p; }
  std::vector<std::uint32_t> Selection() const override { return SelectionModele; }
  void DefinirSelection(const std::vector<std::uint32_t>& s) override { SelectionModele = s; }
  void ViderLignes() override { LignesModele.clear(); }
  // Counts the call even when nothing is selected. Rows are appended in selection order, so
  // ViderLignes must come first on a model already computed, and a resource selected twice gives
  // its rows twice.
  void CalculerLignes() override {
    ++*Calculs;
    for (std::uint32_t r : SelectionModele)
      if (const auto it = ParRessource.find(r); it != ParRessource.end())
        LignesModele.insert(LignesModele.end(), it->second.begin(), it->second.end());
  }
  std::vector<TLigneCoursNonAssure>& Lignes() override { return LignesModele; }
  const std::vector<TLigneCoursNonAssure>& Lignes() const override { return LignesModele; }
  std::unique_ptr<IDetailCoursNonAssures> CreerDetailCours() const override {
    return std::make_unique<TFauxDetailCours>(&DetailsParCours);
  }

  std::map<std::uint32_t, std::vector<TLigneCoursNonAssure>> ParRessource;
  std::map<std::uint32_t, std::vector<TLigneDetailCours>> DetailsParCours;
  TReglagesCoursNonAssures ReglagesModele;
  std::int32_t Profondeur = 0;
  std::vector<std::uint32_t> SelectionModele;
  std::vector<TLigneCoursNonAssure> LignesModele;
  // The computations of this model and of the models made from it.
  std::shared_ptr<int> Calculs = std::make_shared<int>(0);
};

// A resource's rows as a computation gives them: its row, one subject group and its
// occurrences (course numbers from 100 r), each with the reasons and statuses given.
inline std::vector<TLigneCoursNonAssure> CoursNonAssuresEssai(std::uint32_t r, const std::string& nom,
                                                              const std::vector<std::vector<TMotifCoursNonAssure>>& occurrences) {
  std::vector<TLigneCoursNonAssure> lignes;
  TLigneCoursNonAssure l;
  l.Visible = l.Deploye = true;
  l.Genre = 1;
  l.Cle = nom;
  l.Libelle = nom;
  l.Ressource = {0, r};
  l.Minutes = 60 * static_cast<std::int32_t>(occurrences.size());
  l.MinutesPonderees = l.Minutes;
  lignes.push_back(l);
  // The same variable goes on as the subject group, so this row keeps the resource, minutes and
  // visibility set above; the occurrences then copy it in turn.
  l.Genre = 2;
  l.Cle = nom + "/MATHS";
  l.Libelle = "   " + nom;
  l.Matiere = "MATHS";
  l.AutresRessources = "3A";
  lignes.push_back(l);
  for (std::size_t i = 0; i < occurrences.size(); ++i) {
    TLigneCoursNonAssure o = l;
    o.Genre = 3;
    o.Cle = nom + "/MATHS/" + std::to_string(i);
    o.Minutes = o.MinutesPonderees = 60;
    // Resource 1 gets courses 100, 101 and so on, which are the keys to use in DetailsParCours.
    // Numbers stay distinct between resources up to 100 occurrences each.
    o.Cours = 100 * r + static_cast<std::uint32_t>(i);
    o.Salles = "S1";
    // The day moves with the index, so each occurrence can be found by its text: the first reads
    // 05/01/27, the second 06/01/27.
    o.Place = "0" + std::to_string(5 + i) + "/01/27 de 08h00 à 09h00";
    o.Motifs = occurrences[i];
    // The set leaves each status once, in ascending order: reasons with statuses 2, 1, 2 give {1,
    // 2}. An occurrence without reasons has no status.
    std::set<std::uint8_t> statuts;
    for (const auto& m : o.Motifs) statuts.insert(m.Statut);
    o.Statuts.assign(statuts.begin(), statuts.end());
    o.NombreDonneLieu = 1;
    o.TexteDonneLieu = "Permanence";
    lignes.push_back(o);
  }
  return lignes;
}

class TFauxRecapCoursNonAssures : public IInfosAffichageRecapCoursNonAssures {
 public:
  std::uint8_t Genre() const override { return GenreRecap; }
  double PremiereDate() const override { return 46027; }
  double DerniereDate() const override { return 46031; }
  std::int32_t NombreLignesVisibles() const override { return static_cast<std::int32_t>(Lignes.size()); }
  bool Ligne(std::int32_t n, TLigneRecapCoursNonAssures& l) const override {
    if (n < 1 || n > static_cast<std::int32_t>(Lignes.size())) return false;
    l = Lignes[static_cast<std::size_t>(n - 1)];
    return true;
  }
  std::uint8_t GenreRecap = 1;
  std::vector<TLigneRecapCoursNonAssures> Lignes;
};

class TFaussesModifications : public IInfosAffichageModifications {
 public:
  // LignesCalculees is copied but LignesModele is not, so the new model reports 0 lines until
  // Calculer runs. The settings start from their defaults.
  std::unique_ptr<IInfosAffichageModifications> NouveauModele() const override {
    auto m = std::make_unique<TFaussesModifications>();
    m->LignesCalculees = LignesCalculees;
    m->CoursModele = CoursModele;
    m->Positions = Positions;
    m->Totaux[0] = Totaux[0];
    m->Totaux[1] = Totaux[1];
    m->Demandes = Demandes;
    return m;
  }
  TReglagesModifications Reglages() const override { return ReglagesModele; }
  void DefinirReglages(const TReglagesModifications& r) override { ReglagesModele = r; }
  // Only records the request; the lines that Calculer gives do not depend on it. The flag stored
  // is true only when parties and classes are both asked for.
  void DefinirRessources(const std::set<std::pair<std::uint8_t, std::uint32_t>>& r, bool parties,
                         bool classes) override {
    Demandes->push_back({r, parties && classes});
  }
  // Replaces the current lines instead of adding to them, so repeated calls give the same result.
  void Calculer() override { LignesModele = LignesCalculees; }
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(LignesModele.size()); }
  bool Ligne(std::int32_t n, TLigneModification& l) const override {
    if (n < 1 || n > NombreLignes()) return false;
    l = LignesModele[static_cast<std::size_t>(n - 1)];
    return true;
  }
  bool Cours(std::int32_t numero, TCoursModification& c) const override {
    const auto it = CoursModele.find(numero);
    if (it == CoursModele.end()) return false;
    c = it->second;
    return true;
  }
  // Runs of consecutive lines sharing their initial course.
  std::int32_t DebutGroupe(std::int32_t n, std::uint8_t cote) const override {
    // With side 1 each line is its own group. On the other side the walk goes back from line n,
    // which must exist.
    if (cote == 1) return n;
    std::int32_t d = n;
    while (d > 1 && LignesModele[static_cast<std::size_t>(d - 2)].Genre == 2 &&
           LignesModele[static_cast<std::size_t>(d - 2)].CoursInitial == LignesModele[static_cast<std::size_t>(n - 1)].CoursInitial &&
           LignesModele[static_cast<std::size_t>(n - 1)].CoursInitial >= 0)
      --d;
    return d;
  }
  // A column the test has not placed keeps its natural rank, with id 0 at position 1.
  std::int32_t PositionColonne(std::int32_t id) const override {
    const auto it = Positions.find(id);
    return it == Positions.end() ? id + 1 : it->second;
  }
  // The mask keeps the index within the two totals whatever side is passed.
  std::string TexteTotalDuree(std::uint8_t cote) const override { return Totaux[cote & 1]; }

  TReglagesModifications ReglagesModele;
  std::vector<TLigneModification> LignesCalculees, LignesModele;
  std::map<std::int32_t, TCoursModification> CoursModele;
  std::map<std::int32_t, std::int32_t> Positions;
  std::string Totaux[2] = {"0h00", "0h00"};
  // The resources each computation was asked for, and whether it widened them.
  using TDemande = std::pair<std::set<std::pair<std::uint8_t, std::uint32_t>>, bool>;
  std::shared_ptr<std::vector<TDemande>> Demandes = std::make_shared<std::vector<TDemande>>();
};

}  // namespace brevanor::test
