/*
 * Turns one row of the wishes display, a column name and the layout into cell texts, hints and
 * widths, and also builds the main-teacher line and the list of guardians to show. Columns are
 * recognised by their string names, and NiveauColonneSouhait is the common test that separates the
 * four wish level columns from the others for both title hints and widths. An unknown column gets
 * an empty text and hint but still a width, that of a name column. Nothing is kept between calls:
 * results depend on the arguments and on what the base holds.
 */
#include "meetings/ui/meetings/models/DesideratasRencontre.h"

#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Matieres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"

namespace brevanor {

namespace {

using TRangee = std::array<int, 7>;
// Each table holds one width per display size, size 1 first. dsrT and dsrF are widths of the whole
// display, the others are widths of single columns.
constexpr TRangee dsrC{35, 35, 52, 55, 55, 55, 60}, dsrN1{55, 58, 87, 105, 128, 144, 210},
    dsrN2{55, 58, 65, 95, 128, 150, 250}, dsrG{55, 58, 97, 105, 105, 128, 174}, dsrW1{25, 25, 38, 38, 38, 38, 40},
    dsrW2{30, 50, 72, 80, 72, 72, 79}, dsrS2{30, 50, 60, 95, 117, 140, 161}, dsrS1{30, 50, 60, 120, 120, 150, 225},
    dsrD{35, 35, 48, 50, 50, 50, 50}, dsrT{425, 545, 665, 780, 850, 910, 1231}, dsrF{200, 330, 360, 435, 469, 530, 716};

// Sizes out of range take the nearest end, so the index stays within the seven entries:
// dsrDe(dsrC, 9) reads the last one, 60, and size 0 reads the first, 35.
int dsrDe(const TRangee& r, int taille) { return r[static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1)]; }

}  // namespace

std::vector<std::uint32_t> ResponsablesElevesSelonOption(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                                         std::uint8_t option) {
  std::vector<std::uint32_t> responsables;
  for (const std::uint32_t e : eleves) {
    TypeResponsablesEleve re;
    if (TResponsablesEleve::PourEleve(base, e, &re) == 0) continue;
    // Option 1 blanks the second guardian and option 2 the first; any other value keeps both.
    // Blanks are dropped and a guardian already listed is not added again, so two siblings sharing
    // guardians 12 and 15 give 12, 15 once.
    for (const std::uint32_t g : {option != 2 ? re.Responsable1 : 0u, option != 1 ? re.Responsable2 : 0u})
      if (g != 0 && std::ranges::find(responsables, g) == responsables.end()) responsables.push_back(g);
  }
  return responsables;
}

std::int32_t NiveauColonneSouhait(std::string_view colonne) {
  // The position in this array is the level returned, and HintTitreSouhaits indexes its own array
  // with it: the two must stay in the same order.
  static constexpr std::string_view niveaux[] = {"ColVoeuFacultatif", "ColVoeuSouhaite", "ColVoeuIndispensable",
                                                 "ColVoeuPasRencontre"};
  for (std::int32_t k = 0; k < 4; ++k)
    if (colonne == niveaux[k]) return k;
  return -1;
}

std::uint8_t SouhaitAffiche(const TypeLigneRencontre& l, const TDispositionSouhaitsRencontre& d) {
  return d.Professeur ? l.VoeuProfesseur : l.VoeuEleve;
}

std::string TexteCelluleSouhaits(TNetBase* base, const TypeLigneRencontre& l, std::string_view colonne) {
  const auto voeu = [](std::uint8_t v) {
    // A wish value without a key gives an empty cell rather than a translation of a null key.
    const char* cle = CleVoeuRencontre(v);
    return cle != nullptr ? TraduireOuCle(cle) : std::string();
  };
  if (colonne == "ColNomProfesseur") return l.NomProfesseur;
  if (colonne == "ColClasseEleve") return TAccesClasses::GetNom(base, l.Classe);
  if (colonne == "ColNomEleve") return l.NomEleve;
  if (colonne == "ColResponsable") {
    std::string t = CiviliteNomResponsable(base, l.Responsable1);
    // The comma is added only after a non-empty first name, so a row whose first guardian gives no
    // text does not start with a separator.
    if (l.Responsable2 != 0) t += (t.empty() ? "" : ", ") + CiviliteNomResponsable(base, l.Responsable2);
    return t;
  }
  if (colonne == "ColVoeuEleve") return voeu(l.VoeuEleve);
  if (colonne == "ColVoeuProfesseur") return voeu(l.VoeuProfesseur);
  if (colonne == "ColMatiereRencontre") return l.Matiere != 0 ? TMatiere::LibelleDe(base, l.Matiere) : std::string();
  if (colonne == "ColDureeRencontre") return TexteDureeFicheRencontre(l.Duree);
  return {};
}

std::string HintTitreSouhaits(std::string_view colonne) {
  static constexpr const char* niveaux[4] = {
      "FicAffDesideratasRencontreRencontreFacultative", "FicAffDesideratasRencontreRencontreSouhaitee",
      "FicAffDesideratasRencontreRencontreIndispensable", "FicAffDesideratasRencontrePasDeRencontre"};
  // Any level from 0 to 3 is a valid index here; -1 goes on to the two wish columns.
  if (const std::int32_t k = NiveauColonneSouhait(colonne); k >= 0) return TraduireOuCle(niveaux[k]);
  if (colonne == "ColVoeuEleve") return TraduireOuCle("FicAffDesiderataRencontreHintVoeuEleve");
  if (colonne == "ColVoeuProfesseur") return TraduireOuCle("FicAffDesiderataRencontreHintVoeuProfesseur");
  return {};
}

std::string HintCelluleSouhaits(TNetBase* base, const TypeLigneRencontre& l, std::string_view colonne) {
  if (colonne == "ColNomEleve") return NomPrenomEleve(base, l.Eleve);
  if (colonne == "ColNomProfesseur") return NomProfesseurRencontre(base, l.Professeur, 7);
  if (colonne == "ColMatiereRencontre") return l.Matiere != 0 ? TMatiere::GetCode(base, l.Matiere) : std::string();
  // These columns repeat the cell's own text as their hint. The duration and the level columns
  // fall through to no hint.
  if (colonne == "ColResponsable" || colonne == "ColVoeuEleve" || colonne == "ColVoeuProfesseur" ||
      colonne == "ColClasseEleve")
    return TexteCelluleSouhaits(base, l, colonne);
  return {};
}

int LargeurColonneSouhaits(std::string_view colonne, const TDispositionSouhaitsRencontre& d, int taille) {
  const bool niveau = NiveauColonneSouhait(colonne) >= 0;
  // In the teacher layout, showing several teachers changes the widths of the names, subject and
  // level columns. At size 4 the subject takes 120 with several teachers and 95 with one, while a
  // level column takes 38 instead of 80.
  if (d.Professeur) {
    const bool plusieurs = d.PlusieursProfesseurs;
    if (colonne == "ColClasseEleve") return dsrDe(dsrC, taille);
    if (colonne == "ColVoeuEleve") return dsrDe(dsrW1, taille);
    if (colonne == "ColDureeRencontre") return dsrDe(dsrD, taille);
    if (colonne == "ColMatiereRencontre") return dsrDe(plusieurs ? dsrS1 : dsrS2, taille);
    if (niveau) return dsrDe(plusieurs ? dsrW1 : dsrW2, taille);
    return dsrDe(plusieurs ? dsrN1 : dsrN2, taille);  // the student, the guardians, the teacher
  }
  if (colonne == "ColVoeuProfesseur" || niveau) return dsrDe(dsrW1, taille);
  if (colonne == "ColMatiereRencontre") return dsrDe(dsrS1, taille);
  if (colonne == "ColResponsable") return dsrDe(dsrG, taille);
  // Names end here, and so does any column this layout gives no width of its own, such as the
  // class or the duration.
  return dsrDe(dsrN1, taille);
}

int LargeurNecessaireSouhaits(const TDispositionSouhaitsRencontre& d, int taille) {
  // The teacher layout asks one total per size, whatever the number of teachers.
  if (d.Professeur) return dsrDe(dsrT, taille);
  // The optional student and guardian columns are added with the tables LargeurColonneSouhaits
  // uses for them, so both functions must change together. At size 4 with both columns this gives
  // 435 + 105 + 105 = 645.
  return dsrDe(dsrF, taille) + (d.ColonneEleve ? dsrDe(dsrN1, taille) : 0) +
         (d.PlusieursPersonnes ? dsrDe(dsrG, taille) : 0);
}

std::string TexteProfesseursPrincipauxSouhaits(TNetBase* base, std::uint32_t eleve) {
  TypeClasse a;
  // Student 0 is not looked up; it becomes class 0 and ends in the empty text below.
  const std::uint32_t classe = eleve != 0 ? TRelationRessourceEleve::ClasseDEleve(base, eleve) : 0;
  if (classe == 0 || !TAccesClasses::LireArticle(base, classe, a)) return {};
  const auto existe = [base](std::uint32_t p) { return p != 0 && TAccesProfesseurs::Existe(base, p); };
  // The first main teacher decides: when that one is missing, the line stays empty even if a
  // second is recorded.
  if (!existe(a.ProfPrincipal)) return {};
  const std::string premier = NomProfesseurRencontre(base, a.ProfPrincipal, 5);
  if (!existe(a.ProfPrincipal2))
    return TraduireOuCle("FicAffDesideratasRencontreProfPrincipal") + " " + premier;
  return " " + TraduireOuCle("FicAffDesideratasRencontreProfsPrincipaux") + " " + premier + " " +
         TraduireOuCle("FicAffDesideratasRencontreEt") + " " + NomProfesseurRencontre(base, a.ProfPrincipal2, 5);
}

int TaillePoliceTitreSouhaits(int taille) {
  constexpr int tailles[] = {8, 8, 8, 9, 9, 9, 10};
  // Bounded like the widths, so size 4 gives 9 and any size above 7 gives 10.
  return tailles[std::clamp(taille, 1, 7) - 1];
}

}  // namespace brevanor
