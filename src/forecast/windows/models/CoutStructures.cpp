/*
 * Computes a grid of teaching hours, subjects by levels, for the chosen levels and family, and
 * gives the texts of its cells and totals. Calculer collects the data in the maps of a
 * TCalculCout, from the forecast classes or from the MEF structures, adds a heading line per
 * sub-family, then flattens it all into vectors and cells addressed by line and column. The text
 * methods read only that flattened result for their figures; an index out of range or a value of
 * zero gives an empty text.
 */
#include "forecast/windows/models/CoutStructures.h"

#include <algorithm>
#include <tuple>

#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/DetailBesoin.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Familles.h"
#include "model/reference/Matieres.h"
#include "core/services/Qo.h"
#include "platform/Nombres.h"

namespace brevanor {

namespace {

// The sort key of a subject line: its sub-family's place (none last), the subject's place
// (a heading first), the election mode.
using TCleMatiere = std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>;
// The parts are compared in order, so lines of one sub-family stay together. The largest 32-bit
// value sends lines without a sub-family to the end.
TCleMatiere ccCle(const TMatiereCout& m) {
  return {m.SousFamille < 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(m.SousFamille), m.RangMatiere, m.Modalite};
}

std::string ccNombre(std::uint32_t n) { return n == 0 ? std::string() : std::to_string(n); }
// Empty unless both numbers are above zero, which also avoids a division by zero: 50 pupils in 2
// classes give 25 with two decimals.
std::string ccRapport(double a, double b) { return a > 0 && b > 0 ? platform::FormaterReelDecimales(a / b, 2) : ""; }
std::string ccHeures(TNetBase* base, TDuree d) { return d > 0.0 ? TexteDureeTRMD(base, d) : std::string(); }

// Working state of one calculation. ParClasse or ParMEF comes first, then Familles, which needs
// their lines and cells, and Rendre last.
class TCalculCout {
 public:
  TCalculCout(TNetBase* base, std::uint32_t famille) : Base(base), Famille(famille) {
    if (TNetGenre* t = TMatiere::Table(base)) {
      std::uint32_t rang = 0;
      // Places start at 1, and a subject not found gets 0 in Matiere.
      for (const std::uint32_t m : NumerosSelonIndex(t, 3)) RangsMatieres[m] = ++rang;
    }
    if (TNetGenre* t = TableSousFamille(base)) {
      // The place is signed because a negative value stands for "no sub-family" in a line.
      std::int32_t rang = 0;
      for (const std::uint32_t s : NumerosSelonIndex(t, 3)) RangsSousFamilles[s] = ++rang;
    }
  }

  // Finds or makes the column of a level. The test comes before operator[], which would itself
  // create the entry; cree tells the caller whether to fill in the new column.
  TNiveauCout& Niveau(std::uint32_t niveau, bool& cree) {
    cree = !ParNiveau.contains(niveau);
    TNiveauCout& n = ParNiveau[niveau];
    if (cree) {
      n.Niveau = niveau;
      n.Rang = RangNiveau(Base, niveau);
      OrdreNiveaux.push_back(niveau);
    }
    return n;
  }
  // Makes sure that the subject has a line for this election mode and returns its key. It can be
  // called again for the same pair: try_emplace leaves an existing line and its hours alone.
  TCleMatiere Matiere(std::uint32_t matiere, std::uint8_t modalite) {
    TMatiereCout m;
    m.Matiere = matiere;
    m.RangMatiere = RangsMatieres.contains(matiere) ? RangsMatieres[matiere] : 0;
    m.Modalite = modalite;
    // The sub-family is looked up only when a family is chosen. Without a relation, or with a
    // sub-family that has no place, the line stays without one.
    if (const std::uint32_t r = Famille != 0 ? ChercherRelationFamille(Base, Famille, matiere) : 0) {
      TypeRelationFamille lien;
      if (LireRelationFamille(Base, r, lien) && RangsSousFamilles.contains(lien.SousFamille)) {
        m.NumeroSousFamille = lien.SousFamille;
        m.SousFamille = RangsSousFamilles[lien.SousFamille];
      }
    }
    const TCleMatiere cle = ccCle(m);
    ParMatiere.try_emplace(cle, m);
    return cle;
  }

  // Each chosen level gets a column first, even one without classes or needs.
  void ParClasse(const std::set<std::uint32_t>& niveaux) {
    for (const std::uint32_t niveau : niveaux) {
      bool cree = false;
      TNiveauCout& n = Niveau(niveau, cree);
      (void)TClassePrev::PourChaqueDuNiveau(Base, niveau, [&](std::uint32_t c) {
        ++n.Classes;
        // A negative headcount is held at 0, since converted to unsigned it would become a huge
        // number.
        n.Effectif += static_cast<std::uint32_t>(std::max(0, TClassePrev::Effectif(Base, c)));
        return false;
      });
    }
    // The needs of each structure, at the level of its service's forecast class, by subject and
    // election mode: only where the subject is taught.
    PourChaqueBesoinStructureClassePrev(Base, [&](const TBesoinStructureClassePrev& b) {
      const std::uint32_t niveau = TClassePrev::Niveau(Base, b.Service.ClassePrev);
      // Tested before Matiere is called, so a subject taught only at other levels gets no line.
      if (!niveaux.contains(niveau)) return;
      const TCleMatiere m = Matiere(b.Service.Matiere, b.Service.ModaliteDElection);
      // The same unweighted hours go to the cell, the line and the column: a need of 6 h adds 6 h
      // to each. A pair without needs gets no cell.
      TDuree& cellule = ParCellule[{niveau, m}];
      cellule = cellule + b.Besoins;
      ParMatiere[m].Heures = ParMatiere[m].Heures + b.Besoins;
      ParNiveau[niveau].Heures = ParNiveau[niveau].Heures + b.Besoins;
    });
  }

  // The chosen levels themselves, whatever their numbers.
  void ParMEF(const std::set<std::uint32_t>& niveaux) {
    // Works in two passes. The first finds all columns and lines and keeps the structures; only
    // then can the whole grid be set to zero and filled.
    std::map<std::uint32_t, std::vector<TypeStructurePRV>> structures;
    for (const std::uint32_t niveau : niveaux)
      for (const std::uint32_t s : TStructurePRV::DeNiveau(Base, niveau)) {
        TypeStructurePRV st;
        // A level gets its column from its first readable structure, so a level without one does
        // not appear.
        if (!TStructurePRV::Lire(Base, s, st)) continue;
        bool cree = false;
        TNiveauCout& n = Niveau(niveau, cree);
        if (cree) {
          n.Classes = static_cast<std::uint32_t>(std::max(0, st.NombreClasses));
          // The headcount is summed only when the column is made; doing it for each structure
          // would count the same pupils several times.
          for (const std::uint32_t mef : TMEF::ListeDeNiveau(Base, niveau)) n.Effectif += TMEF::GetEffectifMEF(Base, mef);
        } else {
          // The structures of a level share its classes, so the largest number is kept and not the
          // sum: 3, 4 and 2 give 4 classes.
          n.Classes = std::max(n.Classes, static_cast<std::uint32_t>(std::max(0, st.NombreClasses)));
        }
        (void)Matiere(st.Matiere, st.Modalite);
        structures[niveau].push_back(st);
      }
    // Here every level and subject pair has a cell, at zero if nothing is taught, unlike the
    // calculation by class.
    for (const auto& [niveau, n] : ParNiveau)
      for (const auto& [cle, m] : ParMatiere) ParCellule[{niveau, cle}] = TDuree();
    for (const auto& [niveau, liste] : structures)
      for (const TypeStructurePRV& st : liste) {
        TDuree& cellule = ParCellule[{niveau, Matiere(st.Matiere, st.Modalite)}];
        // The duration counts once per class and once per group: 3 h with 2 classes and 4 groups
        // make 18 h. A negative sum counts as 0.
        cellule = cellule + TDuree(st.DureeMEF) * static_cast<double>(std::max(0, st.NombreClasses + st.NombreGroupes));
      }
    // Done before Familles adds its headings, whose cells would otherwise be counted on top of
    // their own subjects.
    for (auto& [niveau, n] : ParNiveau)
      for (const auto& [cle, m] : ParMatiere) n.Heures = n.Heures + ParCellule[{niveau, cle}];
  }

  // Adds one heading line per sub-family met, with the sums of its subjects, and completes the
  // line totals.
  void Familles(bool parClasse) {
    std::vector<TCleMatiere> entetes;
    // The loop runs over a copy because headings are inserted into ParMatiere on the way.
    for (const auto& [cle, m] : std::map<TCleMatiere, TMatiereCout>(ParMatiere)) {
      if (m.SousFamille < 0 || m.EstEntete()) continue;
      TMatiereCout e;
      e.SousFamille = m.SousFamille;
      e.NumeroSousFamille = m.NumeroSousFamille;
      const TCleMatiere ce = ccCle(e);
      // Insertion succeeds only for the first subject of a sub-family, so each heading is listed
      // once.
      if (ParMatiere.try_emplace(ce, e).second) entetes.push_back(ce);
      // By class, the subject lines already have their totals: subjects of 4 h and 6 h give a
      // heading of 10 h. By MEF the totals are made at the end.
      if (parClasse) ParMatiere[ce].Heures = ParMatiere[ce].Heures + m.Heures;
    }
    for (const TCleMatiere& ce : entetes)
      for (const auto& [niveau, n] : ParNiveau) {
        TDuree somme;
        // The first part of the key is the sub-family's place, so equal first parts mean the same
        // heading. Headings themselves are left out of the sum.
        for (const auto& [cle, m] : ParMatiere)
          if (!m.EstEntete() && std::get<0>(cle) == std::get<0>(ce))
            if (const auto it = ParCellule.find({niveau, cle}); it != ParCellule.end()) somme = somme + it->second;
        ParCellule[{niveau, ce}] = somme;
      }
    // ParMEF fills no line totals, so they are summed from the cells here. The heading cells are
    // already written, so headings get their total in the same pass.
    if (!parClasse)
      for (auto& [cle, m] : ParMatiere) {
        m.Heures = TDuree();
        for (const auto& [niveau, n] : ParNiveau)
          if (const auto it = ParCellule.find({niveau, cle}); it != ParCellule.end()) m.Heures = m.Heures + it->second;
      }
  }

  void Rendre(std::vector<TNiveauCout>& niveaux, std::vector<TMatiereCout>& matieres,
              std::map<std::pair<std::size_t, std::size_t>, TDuree>& cellules) {
    // Levels of equal rank keep the order in which they were added.
    for (const std::uint32_t n : OrdreNiveaux) niveaux.push_back(ParNiveau[n]);
    std::stable_sort(niveaux.begin(), niveaux.end(),
                     [](const TNiveauCout& a, const TNiveauCout& b) { return a.Rang < b.Rang; });
    // Cells are keyed by level number and line key until now. Their final position can be set only
    // once the columns are sorted, as the sort decides the column index.
    std::map<TCleMatiere, std::size_t> lignes;
    for (const auto& [cle, m] : ParMatiere) {
      lignes[cle] = matieres.size();
      matieres.push_back(m);
    }
    for (std::size_t c = 0; c < niveaux.size(); ++c)
      for (const auto& [cle, ligne] : lignes)
        if (const auto it = ParCellule.find({niveaux[c].Niveau, cle}); it != ParCellule.end())
          cellules[{ligne, c}] = it->second;
  }

 private:
  TNetBase* Base;
  std::uint32_t Famille;
  std::map<std::uint32_t, std::uint32_t> RangsMatieres;
  std::map<std::uint32_t, std::int32_t> RangsSousFamilles;
  std::map<std::uint32_t, TNiveauCout> ParNiveau;
  // The order of first use, which ParNiveau loses because it sorts by number.
  std::vector<std::uint32_t> OrdreNiveaux;
  std::map<TCleMatiere, TMatiereCout> ParMatiere;
  std::map<std::pair<std::uint32_t, TCleMatiere>, TDuree> ParCellule;
};

}  // namespace

// Clears the results only; the chosen family and levels stay for the next calculation.
void TCoutStructures::Liberer() {
  LesNiveaux.clear();
  LesMatieres.clear();
  Cellules.clear();
}

void TCoutStructures::Calculer(TNetBase* base, bool parClasse) {
  Liberer();
  if (base == nullptr) return;
  TCalculCout calcul(base, Famille);
  if (parClasse)
    calcul.ParClasse(Niveaux);
  else
    calcul.ParMEF(Niveaux);
  calcul.Familles(parClasse);
  calcul.Rendre(LesNiveaux, LesMatieres, Cellules);
}

// False means that there is no such cell, and heures is then left unchanged. A cell of zero hours
// answers true.
bool TCoutStructures::Cellule(std::size_t matiere, std::size_t niveau, TDuree& heures) const {
  const auto it = Cellules.find({matiere, niveau});
  if (it == Cellules.end()) return false;
  heures = it->second;
  return true;
}

std::uint32_t TCoutStructures::EffectifTotal() const {
  std::uint32_t n = 0;
  for (const TNiveauCout& l : LesNiveaux) n += l.Effectif;
  return n;
}
std::uint32_t TCoutStructures::NombreClassesTotal() const {
  std::uint32_t n = 0;
  for (const TNiveauCout& l : LesNiveaux) n += l.Classes;
  return n;
}
// Summed over the levels; the lines would count each subject of a sub-family again in its heading.
TDuree TCoutStructures::HeuresTotales() const {
  TDuree d;
  for (const TNiveauCout& l : LesNiveaux) d = d + l.Heures;
  return d;
}

std::string TCoutStructures::TexteLibelleNiveau(TNetBase* base, std::size_t c) const {
  return c < LesNiveaux.size() ? TNiveau::Libelle(base, LesNiveaux[c].Niveau) : std::string();
}
std::string TCoutStructures::TexteEffectifNiveau(std::size_t c) const {
  return c < LesNiveaux.size() ? ccNombre(LesNiveaux[c].Effectif) : std::string();
}
std::string TCoutStructures::TexteNombreClassesNiveau(std::size_t c) const {
  return c < LesNiveaux.size() ? ccNombre(LesNiveaux[c].Classes) : std::string();
}
std::string TCoutStructures::TexteEffectifMoyenNiveau(std::size_t c) const {
  return c < LesNiveaux.size() ? ccRapport(LesNiveaux[c].Effectif, LesNiveaux[c].Classes) : std::string();
}
std::string TCoutStructures::TexteHeuresNiveau(TNetBase* base, std::size_t c) const {
  return c < LesNiveaux.size() ? ccHeures(base, LesNiveaux[c].Heures) : std::string();
}
std::string TCoutStructures::TexteHeuresParEleveNiveau(std::size_t c) const {
  // Durations are in days, so the factor 24 gives hours: 100 h for 50 pupils is 2 h per pupil.
  return c < LesNiveaux.size() ? ccRapport(LesNiveaux[c].Heures.Valeur() * 24, LesNiveaux[c].Effectif) : std::string();
}
std::string TCoutStructures::TexteEffectifTotal() const { return ccNombre(EffectifTotal()); }
std::string TCoutStructures::TexteNombreClassesTotal() const { return ccNombre(NombreClassesTotal()); }
// Divides the totals and does not average the levels: 60 pupils in 2 classes and 20 in 1 give 80 /
// 3 = 26.67.
std::string TCoutStructures::TexteEffectifMoyenTotal() const { return ccRapport(EffectifTotal(), NombreClassesTotal()); }
std::string TCoutStructures::TexteHeuresTotales(TNetBase* base) const { return ccHeures(base, HeuresTotales()); }
std::string TCoutStructures::TexteHeuresParEleveTotal() const {
  return ccRapport(HeuresTotales().Valeur() * 24, EffectifTotal());
}
std::string TCoutStructures::TexteMatiere(TNetBase* base, std::size_t m) const {
  return m < LesMatieres.size() && !LesMatieres[m].EstEntete() ? TMatiere::LibelleDe(base, LesMatieres[m].Matiere)
                                                               : std::string();
}
std::string TCoutStructures::TexteModaliteMatiere(std::size_t m) const {
  return m < LesMatieres.size() ? TDetailBesoin::TexteModalite(LesMatieres[m].Modalite) : std::string();
}
std::string TCoutStructures::TexteSousFamille(TNetBase* base, std::size_t m) const {
  if (m >= LesMatieres.size() || LesMatieres[m].SousFamille < 0) return {};
  TNetGenre* t = TableSousFamille(base);
  TypeSousFamille s;
  // SousFamille is only a place in the order; the record is read by NumeroSousFamille.
  return t != nullptr && TypeQo::LireArticle(t->Curseur(), LesMatieres[m].NumeroSousFamille, &s) ? LireTexteCourt(&s.Nom)
                                                                                                 : std::string();
}
std::string TCoutStructures::TexteHeuresMatiere(TNetBase* base, std::size_t m) const {
  return m < LesMatieres.size() ? ccHeures(base, LesMatieres[m].Heures) : std::string();
}
std::string TCoutStructures::TexteHeuresCellule(TNetBase* base, std::size_t m, std::size_t c) const {
  TDuree d;
  return Cellule(m, c, d) ? ccHeures(base, d) : std::string();
}

}  // namespace brevanor
