#pragma once
// The correspondence lists of the GEP work group, without a widget: per kind (subjects,
// teachers, classes, groups) the base's resources, each beside the GEP record it goes with,
// the columns and their texts, the sort values of the GEP columns (display state: held here,
// never written to a record), the selection and the state and caption of the buttons that make
// or change a link. On a base open read-only every button that changes a link is disabled and
// no edit is granted. The links themselves are made by CorrespondancesGEP.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;

namespace gep {

enum class TGenreListeGEP : std::uint8_t { Matieres, Professeurs, Classes, Groupes };

class TListeCorrespondancesGEP {
 public:
  struct TColonne {
    std::string Nom;       // "ColMatiereCodeGep"...
    std::string Titre1;    // the header's first row (the side: base or GEP)
    std::string Titre2;    // its second row
    bool GEP = false;      // a column of the GEP record
    bool Separateur = false;
  };
  struct TLigne {
    std::uint32_t Ressource = 0;
    std::uint32_t GEP = 0;  // the GEP record linked for the establishment; 0
  };

  TListeCorrespondancesGEP(TNetBase* base, TGenreListeGEP genre, std::uint32_t etablissement,
                           std::string nomAdministration = "GEP");

  // The rows again, the selection kept where its resources still are.
  void Actualiser();
  // The establishment's GEP records: the rows again (sorted again for another establishment).
  void SetEtablissement(std::uint32_t etablissement);
  std::uint32_t GetEtablissement() const { return Etablissement; }
  const std::vector<TColonne>& Colonnes() const { return Colonnes_; }
  const std::vector<TLigne>& Lignes() const { return Lignes_; }
  std::string TexteCellule(std::uint32_t colonne, std::uint32_t ligne) const;
  // The extraction label: the rows, " / ", the resources less the empty one.
  std::string TexteCompteur() const;
  std::string Titre() const;

  bool LectureSeule() const;
  void Selectionner(const std::vector<std::uint32_t>& lignes);
  const std::vector<std::uint32_t>& Selection() const { return Selection_; }
  // The correspondence button: one row chosen and the base writable.
  bool BoutonCorrespondanceActif() const;
  std::string LegendeBoutonCorrespondance() const;
  // The subjects' add button (writable base) and replace button (a row chosen too).
  bool BoutonAjouterActif() const { return BoutonsAjoutVisibles() && !LectureSeule(); }
  bool BoutonRemplacerActif() const { return BoutonAjouterActif() && Selection_.size() == 1; }
  bool ModificationPermise() const { return !LectureSeule(); }
  // The subjects' add and replace buttons are hidden with the Belgian administration's reading
  // ("LecturePROSEC"): neither is shown nor runs.
  void SetLecturePROSEC(bool v) { LecturePROSEC = v; }
  bool BoutonsAjoutVisibles() const { return Genre == TGenreListeGEP::Matieres && !LecturePROSEC; }

  // The resources of the selected rows, in row order; the rows of the resources given selected
  // (those without a row ignored).
  std::vector<std::uint32_t> RessourcesChoisies() const;
  void SelectionnerRessources(const std::vector<std::uint32_t>& ressources);
  // Type-ahead: the first row, in the list's order, whose resource's name begins with the typed
  // text (case aside); the number of rows (past the end) when none does.
  std::uint32_t LigneTapee(std::string_view texte) const;
  // The edit moving on from a GEP cell: the first row after the given one whose resource has no
  // GEP record; the number of rows when none has.
  std::uint32_t LigneSuivanteSansLien(std::uint32_t ligne) const;
  // The hint of a cell: the full text of the base's name column and of the GEP name column (for
  // a GEP subject its long label when it has one); empty for the other columns.
  std::string Bulle(std::uint32_t colonne, std::uint32_t ligne) const;

  // Groups: the automatic matching and the placing of students (a writable base).
  bool BoutonCorrespondanceAutoActif() const { return Genre == TGenreListeGEP::Groupes && !LectureSeule(); }
  bool BoutonAffecterElevesActif() const { return BoutonCorrespondanceAutoActif(); }
  // The base holds links between GEP groups and GEP students: the students' option and button
  // are shown.
  bool AvecLiensElevesGEP() const;
  // The groups having a GEP group whose students may be placed: those of the selected rows,
  // the extracted ones, all of them (each in the list's order).
  struct TEnsemblesAffectation {
    std::vector<std::uint32_t> Selection, Extraction, Tous;
  };
  TEnsemblesAffectation EnsemblesAffectation() const;

  // The sort value of a row on a column: the rank of its text in the column's order; for the
  // GEP name column of subjects the first four characters c1..c4 as c1 x 1,000,000 + c2 x
  // 10,000 + c3 x 100 + c4; a row without GEP record sorts last on a GEP column.
  std::int64_t ValeurTri(std::uint32_t colonne, std::uint32_t ligne) const;
  // Sorts the rows on the column (the separator sorts on the base's name), the selection
  // following its resources; the rows' sort values are computed again and kept.
  void Trier(std::uint32_t colonne);
  std::uint32_t ColonneTri() const { return ColonneTri_; }
  // A link changed here: the next refresh computes the sort values again. Without the mark a
  // list sorted on a GEP column keeps the order of its kept values (a refresh asked by another
  // window); on a column of the base the values are computed again at each refresh.
  void MarquerTri() { TriMarque_ = true; }
  bool TriMarque() const { return TriMarque_; }
  const std::string& NomAdministrationBase() const { return NomAdministration; }

 private:
  TNetBase* Base;  // not owned
  TGenreListeGEP Genre;
  std::uint32_t Etablissement;
  std::string NomAdministration;
  std::vector<TColonne> Colonnes_;
  std::vector<TLigne> Lignes_;
  std::vector<std::uint32_t> Selection_;
  std::uint32_t ColonneTri_ = 0;
  bool TriMarque_ = true;
  bool LecturePROSEC = false;
  std::vector<std::pair<std::uint32_t, std::int64_t>> ValeursTri_;  // (resource, value), as last computed

  std::uint32_t GEPDe(std::uint32_t ressource) const;
  std::uint32_t NombreRessources() const;
};

// A row of the detail lists of the GEP displays: a record (a GEP MEF, a GEP subject), its code,
// a second text, and the election modes of all the links it stands for merged (bit N for mode N).
struct TDetailGEP {
  std::uint32_t Element = 0;
  std::string Code, Texte;
  std::uint8_t Modalites = 0;
};
// The detail of a GEP subject in the GEP subjects display: one row per GEP MEF offering it
// (its Code, its Code2), in MEF order.
std::vector<TDetailGEP> DetailsMatiereGEP(TNetBase* base, std::uint32_t matiereGEP);
// The base's establishments in their list order (their rank).
std::vector<std::uint32_t> EtablissementsDeLaBase(TNetBase* base);
// The GEP subjects of the establishment, in their establishment order.
std::vector<std::uint32_t> MatieresGEPDEtablissement(TNetBase* base, std::uint32_t etablissement);

// The GEP teachers of the establishment, in their establishment order.
std::vector<std::uint32_t> ProfesseursGEPDEtablissement(TNetBase* base, std::uint32_t etablissement);
// The GEP divisions of the establishment that are not parts, in their establishment order.
std::vector<std::uint32_t> ClassesGEPDEtablissement(TNetBase* base, std::uint32_t etablissement);
// The codes of the division's GEP MEFs, joined by ", ".
std::string CodesMEFDivisionGEP(TNetBase* base, std::uint32_t division);
// The detail of a GEP division in the GEP classes display: one row per code of the GEP subjects
// its MEFs offer (the first subject of the code, its label), in code order.
std::vector<TDetailGEP> DetailsDivisionGEP(TNetBase* base, std::uint32_t division);
// The GEP groups display: each GEP group of the establishment, then its divisions.
struct TLigneGroupeGEP {
  std::uint32_t Element = 0;
  bool EstDivision = false;
};
std::vector<TLigneGroupeGEP> LignesGroupesGEP(TNetBase* base, std::uint32_t etablissement);
// A group row reads its name; a division that is a part six blanks, its head count and a
// blank when not 0, "FicGepelevesDe" and its parent division's name; another division its name.
std::string TexteLigneGroupeGEP(TNetBase* base, const TLigneGroupeGEP& ligne);

// The sort value of a GEP name: its first four characters (in the 8-bit code page) as
// c1 x 1,000,000 + c2 x 10,000 + c3 x 100 + c4, only the characters present counting.
std::int64_t ValeurTriLibelle(const std::string& libelle);

}  // namespace gep
}  // namespace brevanor
