/*
 * Turns the replacements summary into a flat list of print rows, then draws those rows cell by
 * cell. ConstruireLignesRemplacement computes the summary, in one go for the list or teacher by
 * teacher for the attestation, and a local builder counts the rows it adds so that headers and
 * blank rows fall on page boundaries. AllerALigne then selects a row, which the column callbacks
 * read through Courante. Cells are indexed by fixed column type, and Position turns a type into
 * its place on paper, so the page length used for building must match the printed one.
 */
#include "print/daily/RecapRemplacementsImp.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

// Returned by reference so that the program can install its function here; until then it is empty
// and must be tested before a call.
TSourceRecapitulatifRemplacement& SourceRecapitulatifRemplacement() {
  static TSourceRecapitulatifRemplacement source;
  return source;
}

BV_DEFINIR_CLASSE(TImprimableRecapRemplacement, TImprimableListeRessource)

namespace {

using G = TGenreLigneRemplacement;

constexpr std::uint8_t rrTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

// The index in rrTypes is the column type: the same number is the bit in Presentes and the index
// in Cellules, so the order of the entries cannot change alone.
struct TTypeRemplacement {
  const char* EnTete1;  // empty: the type draws nothing in the first header row
  const char* EnTete2;
  std::int32_t Poids;   // the base width; 0 for the measured date column
};

// clang-format off
constexpr std::array<TTypeRemplacement, NombreTypesRemplacement> rrTypes = {{
    {"WinAffRecapitulatifRemplacementProfesseur", "", 100},
    {"WinAffRecapitulatifRemplacementRemplacement", "WinAffRecapitulatifRemplacementDate", 0},
    {"", "WinAffRecapitulatifRemplacementMatiere", 100},
    {"", "WinAffRecapitulatifRemplacementTotalTaux", 40},
    {"WinAffRecapitulatifRemplacementCoursRemplaces", "WinAffRecapitulatifRemplacementMatiere", 100},
    {"", "WinAffRecapitulatifRemplacementProfesseur", 100},
    {"", "WinAffRecapitulatifRemplacementClasse", 100},
    {"", "FicImpRecapitulatifRemplacementSalle", 100},
    {"WinAffRecapitulatifRemplacementType", "WinAffRecapitulatifRemplacementP1", 60},
    {"", "WinAffRecapitulatifRemplacementP2", 60},
    {"", "WinAffRecapitulatifRemplacementEtab", 60},
    {"", "WinAffRecapitulatifRemplacementAutre", 60},
    {"WinAffRecapitulatifRemplacementTotal", "", 60},
    {"WinAffRecapitulatifRemplacementTotalPond", "", 60},
    {"FicImpRecapitulatifRemplacementSignatures", "FicImpRecapitulatifRemplacementChefEtablissement", 100},
    {"", "FicImpRecapitulatifRemplacementProfesseur", 100},
}};
// clang-format on

bool rrPresent(std::uint16_t colonnes, std::size_t type) { return (colonnes >> type) & 1u; }

// The rows of one run, numbered in build order.
class TConstructeurRemplacements {
 public:
  // A page length of zero or less becomes 1, as ParPage is the divisor of the page tests. The
  // context is held by reference and must outlive the builder.
  explicit TConstructeurRemplacements(const TContexteRecapRemplacement& contexte)
      : C(contexte), ParPage(contexte.LignesParPage > 0 ? contexte.LignesParPage : 1) {}

  std::vector<TLigneRemplacementImp> Lignes;

  // The reference points into Lignes and dies with the next row added, so callers finish writing a
  // row before they start another.
  TLigneRemplacementImp& Debuter(std::uint32_t professeur) {
    TLigneRemplacementImp& l = Lignes.emplace_back();
    l.Numero = static_cast<std::int32_t>(Lignes.size());
    l.Professeur = professeur;
    return l;
  }
  void AjouterVides(std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) (void)Debuter(0);
  }
  std::int32_t Derniere() const { return static_cast<std::int32_t>(Lignes.size()); }
  // Blank rows up to the page boundary: with 40 rows per page, 53 rows grow to 80, and 80 stay 80.
  void CompleterPage() {
    while (Derniere() % ParPage != 0) (void)Debuter(0);
  }
  // A page that is exactly full also counts as lacking room; CompleterPage then adds nothing, and
  // no separating blank row opens the next page. With 40 rows per page and n = 5, 35 rows still
  // leave room (40), 36 do not (41).
  bool PlaceInsuffisante(std::int32_t n) const {
    return Derniere() % ParPage == 0 || n + Derniere() % ParPage > ParPage;
  }
  static void Ecrire(TLigneRemplacementImp& l, std::size_t type, std::string_view texte) {
    l.Cellules[type] = platform::PremiersCaracteres(texte, LongueurCelluleRemplacement);
  }
  std::string Nom(std::uint32_t professeur, std::int32_t format) const {
    return C.NomProfesseur ? C.NomProfesseur(professeur, format) : std::string();
  }

  // Takes four rows in an attestation (name, blank, two headers) and two in the list.
  // ConstruireLignesRemplacement counts on the four in its reserve.
  void AjouterEnTetes(std::uint32_t professeur) {
    const bool attestation = C.Options.Attestation();
    if (attestation) {
      TLigneRemplacementImp& t = Debuter(professeur);
      t.Genre = G::TitreProfesseur;
      Ecrire(t, 1, Nom(professeur, 6));
      AjouterVides(1);
    }
    TLigneRemplacementImp& e1 = Debuter(professeur);
    e1.Genre = G::EnTete1;
    // These are the types with a first-row text in rrTypes; a type added there with one must be
    // added here too.
    for (std::size_t t : {0, 1, 4, 8, 12, 13, 14}) {
      const char* cle = t == 12 && attestation && !C.Options.ImprimerTypeRemplacement
                            ? "FicImpRecapitulatifRemplacementDuree"
                            : rrTypes[t].EnTete1;
      Ecrire(e1, t, TraduireOuCle(cle));
    }
    TLigneRemplacementImp& e2 = Debuter(professeur);
    e2.Genre = G::EnTete2;
    for (std::size_t t = 1; t < NombreTypesRemplacement; ++t)
      if (*rrTypes[t].EnTete2 != '\0') Ecrire(e2, t, TraduireOuCle(rrTypes[t].EnTete2));
  }

  void AjouterLignes(const IRecapitulatifRemplacement& recap) {
    const bool attestation = C.Options.Attestation();
    const std::int32_t n = recap.NombreLignes();
    for (std::int32_t i = 1; i <= n; ++i) {
      TLigneRecapRemplacement s;
      // This test precedes the skipping of totals, so an attestation whose first line is the total
      // still gets its headers.
      if (!recap.Ligne(i, s)) continue;
      // The headers start the print and every page.
      if (i == 1 || Derniere() % ParPage == 0) AjouterEnTetes(s.Professeur);
      if (s.Total && attestation) continue;
      TLigneRemplacementImp& l = Debuter(s.Professeur);
      Ecrire(l, 0, Nom(s.Professeur, 3));
      l.Genre = s.Total ? G::TotalProfesseur : G::Remplacement;
      if (!s.Total) {
        // In colour the teacher's name on a replacement row is drawn in grey; in black and white
        // the cell is left empty. Total rows keep the name.
        if (C.NoirEtBlanc) l.Cellules[0].clear();
        Ecrire(l, 1, s.Place);
        Ecrire(l, 2, s.MatiereRemplacant);
        Ecrire(l, 3, s.Ponderation);
        Ecrire(l, 4, s.MatiereRemplace);
        Ecrire(l, 5, s.ProfesseursRemplace);
        Ecrire(l, 6, s.ClassesRemplace);
        Ecrire(l, 7, s.SallesRemplace);
      }
      // Durations fill cells 8 to 13. A total row shows its zeros, while a replacement row leaves
      // a duration of zero blank.
      for (std::size_t k = 0; k < NombreDureesRemplacement; ++k)
        if (s.Total || TDuree::Comparer(s.Durees[k], 0.0) > 0) Ecrire(l, 8 + k, Duree(s.Durees[k]));
      // The blank row is the lower half of the line: the drawing stretches the cells over it to
      // make room for signing.
      if (C.Options.ImprimerSignature) AjouterVides(1);
    }
  }

  // The label is stored in cell 0 but drawn just left of the first duration, where
  // DessinerCelluleRemplacement fetches it.
  void AjouterTotaux(const IRecapitulatifRemplacement& recap) {
    TLigneRemplacementImp& l = Debuter(0);
    l.Genre = G::TotalGeneral;
    Ecrire(l, 0, TraduireOuCle("FicAffRecapitulatifRemplacementTotaux"));
    const TDureesRemplacement totaux = recap.Totaux();
    for (std::size_t k = 0; k < NombreDureesRemplacement; ++k) Ecrire(l, 8 + k, Duree(totaux[k]));
  }

 private:
  std::string Duree(TDuree d) const { return C.Duree ? C.Duree(d) : std::string(); }
  const TContexteRecapRemplacement& C;
  std::int32_t ParPage;
};

}  // namespace

std::vector<TLigneRemplacementImp> ConstruireLignesRemplacement(IRecapitulatifRemplacement& recap,
                                                                const std::vector<std::uint32_t>& professeurs,
                                                                const TContexteRecapRemplacement& contexte) {
  TConstructeurRemplacements b(contexte);
  if (contexte.Options.Attestation()) {
    // The least a further block needs: four header rows and one replacement, plus the blank row
    // under it when signatures are printed, so 5 or 6.
    const std::int32_t reserve = (contexte.Options.ImprimerSignature ? 1 : 0) + 5;
    for (std::uint32_t p : professeurs) {
      // Each call replaces the previous teacher's lines, so they are turned into rows before the
      // next one. A teacher without lines leaves no trace in the print.
      recap.Calculer({p}, 2);
      if (recap.NombreLignes() <= 0) continue;
      b.AjouterLignes(recap);
      if (contexte.Options.UnProfesseurParPage || b.PlaceInsuffisante(reserve))
        b.CompleterPage();
      else
        b.AjouterVides(1);
    }
  } else {
    // The list follows the level of detail on display, and without lines it yields no rows at all,
    // not even the grand total.
    recap.Calculer(professeurs, recap.NiveauDetail());
    if (recap.NombreLignes() > 0) {
      b.AjouterLignes(recap);
      b.AjouterTotaux(recap);
    }
  }
  recap.ActualiserAffichage();
  // Lignes is a member of the local builder, so without the move it would be copied.
  return std::move(b.Lignes);
}

// With signatures the date cell wraps over two rows, so the column is sized on the hours alone;
// otherwise date and hours share one line.
std::string TexteMesureDateRemplacement(bool signature) {
  return signature ? "Xde 99h99 à 99h99X" : "X99/99 de 99h99 à 99h99X";
}

// ---- The printable

void TImprimableRecapRemplacement::DefinirColonnes() {
  // Set first, since the widths below and Position during drawing both depend on it.
  Presentes = ColonnesRecapRemplacement(OptionsRecap);
  std::int32_t somme = 0;
  for (std::size_t t = 0; t < NombreTypesRemplacement; ++t)
    if (t != 1 && rrPresent(Presentes, t)) somme += rrTypes[t].Poids;
  // The weights share what the measured date column leaves. With a printable width of 190, a date
  // column of 300 and weights adding up to 800, the factor is (1900 - 300) / 800 = 2, and a weight
  // of 100 gives 200. Without weighted columns the factor is 1, which avoids dividing by zero.
  const double f = somme == 0 ? 1.0 : (LargeurImprimable() * 10 - LargeurDate) / somme;
  for (std::size_t t = 0; t < NombreTypesRemplacement; ++t) {
    if (!rrPresent(Presentes, t)) continue;
    const std::int32_t largeur = t == 1 ? LargeurDate : static_cast<std::int32_t>(std::lround(rrTypes[t].Poids * f));
    AjouterColonneDessin([this, t](TImprimableOldListe&, std::int32_t l, bool titre, bool, const TRect& r,
                                   TCanevasImp& c) { DessinerCelluleRemplacement(l, titre, t, r, c); },
                         largeur);
  }
}

// Courante points into Lignes, so the rows must not change between this call and the drawing. Out
// of range it becomes null and the cells draw nothing.
void TImprimableRecapRemplacement::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

// The teacher is read from the page's first row: with 40 rows per page, page 3 starts at row 81.
// Blank and grand total rows carry teacher 0 and give no resource. The 64-bit product keeps a
// large page number from overflowing.
std::optional<TRessourceImp> TImprimableRecapRemplacement::RessourceDeLaPage(std::int32_t page) {
  const std::int32_t parPage = std::max(1, GetOptionsOldListe().NombreLignesParPage);
  const std::int64_t n = static_cast<std::int64_t>(page - 1) * parPage + 1;
  if (page < 1 || n > static_cast<std::int64_t>(Lignes.size())) return std::nullopt;
  const std::uint32_t p = Lignes[static_cast<std::size_t>(n - 1)].Professeur;
  if (p == 0) return std::nullopt;
  return TRessourceImp{p, GenreImpProfesseur};
}

// Counts the present types up to this one: with types 0, 1 and 4 present, type 4 is at position 3.
std::int32_t TImprimableRecapRemplacement::Position(std::size_t type) const {
  if (!rrPresent(Presentes, type)) return 0;
  std::int32_t p = 0;
  for (std::size_t t = 0; t <= type; ++t) p += rrPresent(Presentes, t) ? 1 : 0;
  return p;
}

void TImprimableRecapRemplacement::DessinerCelluleRemplacement(std::int32_t ligne, bool titre, std::size_t type,
                                                               const TRect& r, TCanevasImp& c) {
  const std::int32_t pos = Position(type), nombre = std::popcount(Presentes);
  if (titre) {
    // The period over the whole width of the first title row.
    if (ligne != 0 || type != 1) return;
    // One column draws for the whole row; otherwise the text would be painted once per column.
    TRect t = r;
    EtendueColonnes(t, 1, nombre);
    const std::string texte = TraduireOuCle("WinConstDu") + " " + platform::FormaterDate("dd/mm/yy", PremiereDate) +
                              " " + TraduireOuCle("WinConstAu") + " " + platform::FormaterDate("dd/mm/yy", DerniereDate);
    DessinerCellule(c, t, false, clBlack, StyleGras, clWhite, 0, DT_CENTER, texte);
    return;
  }
  if (Courante == nullptr) return;
  const TLigneRemplacementImp& l = *Courante;
  const std::string& texte = l.Cellules[type];
  const auto enTete = [&](TRect t) {
    DessinerCellule(c, t, true, clBlack, StyleGras, clSilver, rrTous, DT_CENTER | DT_VCENTER, texte);
  };
  // Position of the first duration column: type 8 when the replacement types are printed,
  // otherwise the total, type 12. Cells from there on are bold, and the grand total puts its label
  // at d - 1.
  const std::int32_t d = Position(OptionsRecap.ImprimerTypeRemplacement ? 8 : 12);
  switch (l.Genre) {
    case G::Vide: return;
    case G::TitreProfesseur: {
      TRect t = r;
      EtendueColonnes(t, 1, nombre);
      EtendueLignes(t, ligne, ligne + 1);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, ".", true, DT_VCENTER, texte);
      return;
    }
    case G::EnTete1: {
      TRect t = r;
      // The last present type among those given, from this one.
      const auto jusqua = [&](std::size_t dernier) {
        std::int32_t p = pos;
        for (std::size_t k = type + 1; k <= dernier; ++k) p = std::max(p, Position(k));
        return p;
      };
      // A group cell is drawn by its first type, and the types it covers fall to the default.
      // Types 0, 12 and 13 reach down over the second header row, where G::EnTete2 skips them so
      // as not to paint over them.
      switch (type) {
        case 0: case 12: case 13: EtendueLignes(t, ligne, ligne + 1); break;
        case 1: EtendueColonnes(t, pos, jusqua(3)); break;
        case 4: EtendueColonnes(t, pos, jusqua(7)); break;
        // The fixed span relies on types 8 to 11 standing together; the other groups end on the
        // last type present.
        case 8: EtendueColonnes(t, pos, pos + 3); break;
        case 14: EtendueColonnes(t, pos, jusqua(15)); break;
        default: return;
      }
      enTete(t);
      return;
    }
    case G::EnTete2:
      if (type != 0 && type != 12 && type != 13) enTete(r);
      return;
    case G::TotalProfesseur:
    case G::Remplacement: {
      TRect t = r;
      const bool signature = OptionsRecap.ImprimerSignature;
      if (signature) EtendueLignes(t, ligne, ligne + 1);
      const bool droite = type == 3 || (type >= 8 && type <= 13);
      std::uint32_t format = (droite ? DT_RIGHT : 0) | DT_VCENTER;
      bool raccourcir = true;
      // The date text must wrap onto the blank row below, so it is neither shortened nor kept on
      // one line.
      if (signature && type == 1) {
        format = DT_WORDBREAK;
        raccourcir = false;
      }
      const bool total = l.Genre == G::TotalProfesseur;
      const TColor police = !total && type == 0 ? TColor{clGray} : clBlack;
      const std::uint8_t style = total || pos >= d ? StyleGras : 0;
      DessinerCellule(c, t, raccourcir, police, style, total ? Couleurs.Claire : clWhite, rrTous, format, texte);
      return;
    }
    case G::TotalGeneral:
      // If d is 6, columns 1 to 4 stay empty, column 5 holds the label and the totals start at
      // column 6.
      if (pos < d - 1) return;
      DessinerCellule(c, r, true, clWhite, StyleGras, Couleurs.Sombre, rrTous, DT_RIGHT | DT_VCENTER,
                      pos == d - 1 ? l.Cellules[0] : texte);
      return;
  }
}

}  // namespace brevanor
