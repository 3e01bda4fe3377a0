/*
 * Lays out, draws and configures the wish forms sent to families before a meeting session, as a
 * list of wishes or as a sheet for a guardian to fill in. The dialog's content collects the chosen
 * students or guardians, and a paginator turns them into one flat run of rows, counted so that
 * blocks do not straddle pages. The printable then paints from those rows: a block's first row
 * draws the whole block over the blank rows reserved under it. Rows hold mainly numbers and
 * indexes, so drawing rereads students and wishes, and both sides need the same source, options
 * and type. Report settings changed for a sheet are saved before printing and put back afterwards.
 * The option, measure and grid helpers are shared with the teachers' forms.
 */
#include "print/lists/meetings/DesiderataRencontresImp.h"

#include <algorithm>
#include <set>

#include "kernel/Traduire.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "platform/Dates.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/FicheRenseignementImp.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableDesiderataParents, TImprimableListeRessources)

namespace {

constexpr std::uint8_t tousCotesDes = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Shade of the grid slots outside the session, including the slot that ends exactly when the
// session starts.
constexpr TColor ombreGrille = static_cast<TColor>(0xE1E1E1);

// A font size kept for the time of a cell and the brush set back to white.
struct TGardePoliceDes {
  // Held by reference, so the guard must not outlive the canvas it was built on.
  TCanevasImp& C;
  TPoliceImp Police;
  explicit TGardePoliceDes(TCanevasImp& c) : C(c), Police(c.Police) {}
  // Runs on whichever return leaves the cell, so the size and colour changes made in the drawing
  // switch do not leak into the next cell. The brush does not get its earlier colour back: it is
  // set to white.
  ~TGardePoliceDes() {
    C.Police = Police;
    C.Pinceau.Couleur = clWhite;
  }
};

}  // namespace

// ---- Shared drawing

std::string LettreNiveauDesiderata(std::uint8_t niveau) {
  // Indexed by wish level: 0 optional, 1 wished, 2 priority, 3 no meeting. The same numbering
  // drives the level columns, the legend and the colours, so the order here cannot change alone.
  static constexpr const char* cles[] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                         "FicImpDesiderataParentsElevesP", "FicImpDesiderataParentsElevesX"};
  // A level of 4 or more has no letter and gives an empty text instead of reading past the table.
  return niveau < 4 ? TraduireOuCle(cles[niveau]) : std::string();
}

// Picks full words, dotted abbreviations or single letters for the three levels. Only the priority
// caption is measured, and it decides for all three, so the columns never mix styles. Widths come
// from the canvas's current font, so the caller must set the heading font first.
std::array<std::string, 3> LibellesNiveauxDesiderata(const TCanevasImp& c, std::int32_t largeur,
                                                     const TImprimableOldListe&) {
  // Two widths of a narrow letter are kept as margin: a 60 pixel word with a 3 pixel "i" needs a
  // column of at least 66 pixels.
  const std::int32_t marge = 2 * c.LargeurTexte("i");
  const auto tient = [&](const std::string& t) { return c.LargeurTexte(t) + marge <= largeur; };
  if (tient(TraduireOuCle("FicImpDesiderataParentsElevesPrioritaire")))
    return {TraduireOuCle("FicImpDesiderataParentsElevesFacultative"), TraduireOuCle("FicImpDesiderataParentsElevesSouhaitee"),
            TraduireOuCle("FicImpDesiderataParentsElevesPrioritaire")};
  if (tient(TraduireOuCle("FicImpDesiderataProfesseurPrio") + "."))
    return {TraduireOuCle("FicImpDesiderataProfesseurFac") + ".", TraduireOuCle("FicImpDesiderataProfesseurSouh") + ".",
            TraduireOuCle("FicImpDesiderataProfesseurPrio") + "."};
  return {LettreNiveauDesiderata(0), LettreNiveauDesiderata(1), LettreNiveauDesiderata(2)};
}

std::vector<std::int32_t> HeuresGrilleMinutes(const TSessionRencontreImp& s) {
  std::vector<std::int32_t> heures;
  // The start is rounded down to the hour and the end up. A session at 1050 minutes (17:30)
  // lasting 120 gives 1020 and 1200, hence the columns 17, 18 and 19 h. A negative duration counts
  // as zero, and a zero duration starting on the hour gives no column at all.
  const std::int32_t debut = s.Debut / 60 * 60, fin = (s.Debut + std::max(s.Duree, 0) + 59) / 60 * 60;
  for (std::int32_t h = debut; h < fin; h += 60) heures.push_back(h);
  return heures;
}

// Draws one column for each hour and twelve rows of five minutes, with the session left white and
// the rest shaded. It changes the canvas font and pen without restoring them, so callers keep
// their own guard.
void DessinerGrilleMinutesRencontre(TCanevasImp& c, const TRect& r, const TSessionRencontreImp& session) {
  c.Police.SetTaille(6);
  c.Police.Couleur = clBlack;
  c.Police.Gras = c.Police.Italique = false;
  const std::vector<std::int32_t> heures = HeuresGrilleMinutes(session);
  if (heures.empty()) return;
  // Half the height of a slot row. Twelve rows take 24 of these units and the hour labels at least
  // one more, which is why the height is divided by 26. The width also limits it, and the floor of
  // 1 keeps rows from collapsing in a tiny rectangle.
  const std::int32_t cs = std::max<std::int32_t>(1, std::min(r.Hauteur() / 26, r.Largeur() / 60));
  // The left margin is as wide as this sample text, which is longer than the quarter labels
  // written there.
  const std::int32_t etiquette = c.LargeurTexte("---50 min---");
  const std::int32_t n = static_cast<std::int32_t>(heures.size());
  // The width is shared between at least six columns, so a short session does not get very wide
  // ones: with 660 pixels left, three hours give columns of 110 pixels, not 220.
  const std::int32_t lc = std::max<std::int32_t>(1, (r.Largeur() - etiquette) / std::max(n, 6));
  const std::int32_t h8 = c.HauteurTexte("8");
  // The hour labels above the columns, the slot rows below them.
  const std::int32_t hautEtiquettes = r.Top, haut = r.Top + std::max(cs, h8);
  const std::int32_t s = session.Debut, e = session.Debut + session.Duree;
  c.Stylo.Couleur = clBlack;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t x = r.Left + etiquette + k * lc;
    TDessinImp::DessinerTexte(c, {x, hautEtiquettes, x + lc, haut}, "", false, AlignCentreV, AlignCentreH,
                              HeuresMinutesRencontre(heures[static_cast<std::size_t>(k)]));
    for (std::int32_t rang = 0; rang < 12; ++rang) {
      // Slot within the hour: q is the quarter and j the place in it, from 1 to 3.
      const std::int32_t q = rang / 3, j = rang % 3 + 1;
      // The time at which the slot ends, not starts. Row 4 gives q = 1 and j = 2, so the hour plus
      // 25: the slot from 20 to 25 minutes past. The comparisons below all rely on this being the
      // end.
      const std::int32_t t = heures[static_cast<std::size_t>(k)] + 15 * q + 5 * j;
      const TRect f{x, haut + rang * 2 * cs, x + lc, haut + (rang + 1) * 2 * cs};
      // The slot ending as the session starts is still outside it: it is shaded, and its bottom
      // line marks the start. A session starting on the hour has no such slot in the grid, and the
      // column's top line plays that part.
      if (t == s) {
        TDessinImp::Remplir(c, f, ombreGrille);
        c.Ligne(f.Left, f.Bottom, f.Right, f.Bottom);
      } else if (t == e) {
        c.Ligne(f.Left, f.Bottom, f.Right, f.Bottom);
      } else if (t > s && t < e) {
        // Inside the session the slots are parted by centred ticks, not full lines. The tick
        // reaches 20/60 of the column to each side on a quarter hour (j = 3) and 4/60 otherwise.
        const std::int32_t demi = j < 3 ? lc * 4 / 60 : lc * 20 / 60;
        const std::int32_t milieu = (f.Left + f.Right) / 2;
        c.Ligne(milieu - demi, f.Bottom, milieu + demi, f.Bottom);
      } else {
        TDessinImp::Remplir(c, f, ombreGrille);
        // The first slot after the end has just been filled over its upper edge, so the line
        // closing the session is drawn again after the fill.
        if (t == e + 5) c.Ligne(f.Left, f.Top, f.Right, f.Top);
      }
      c.Stylo.Couleur = clBlack;
      c.Ligne(f.Left, f.Top, f.Left, f.Bottom);
      c.Ligne(f.Right, f.Top, f.Right, f.Bottom);
      // The top and bottom lines close the frame at the first and last rows, whatever the slots
      // there are.
      if (rang == 0) c.Ligne(f.Left, f.Top, f.Right, f.Top);
      if (rang == 11) c.Ligne(f.Left, f.Bottom, f.Right, f.Bottom);
    }
  }
  static constexpr const char* quarts[] = {"15 min", "30 min", "45 min"};
  for (std::int32_t q = 0; q < 3; ++q) {
    // Each label takes the row just above its quarter line: for q = 0 that is row 2, the slot from
    // 10 to 15 minutes, whose bottom edge is the 15 minute mark.
    const std::int32_t y = haut + (3 * q + 2) * 2 * cs;
    TDessinImp::DessinerTexte(c, {r.Left, y, r.Left + etiquette - c.LargeurTexte("-"), y + 2 * cs}, "", false,
                              AlignCentreV, AlignDroite,
                              quarts[q]);
  }
}

// ---- Family wishes

std::vector<TVoeuRencontreImp> VoeuxEleveDesiderata(const TSourceDesiderataParents& s, std::uint32_t eleve,
                                                    std::uint8_t type) {
  // Without either service there are no wishes to show; callers treat the empty result like a
  // student without meetings.
  if (s.Rencontres == nullptr || s.Fenetres == nullptr) return {};
  std::vector<TRencontreImp> r = s.Rencontres->RencontresEleve(s.Rencontres->SessionCourante(), eleve);
  // Type 1 or 2 keeps the meetings attended by the student's first or second guardian. The other
  // values, such as 3, keep all the student's meetings.
  if (type == 1 || type == 2) {
    TypeResponsablesEleve fiche;
    // A student without guardians record leaves g at 0, so only a meeting that lists guardian 0
    // could pass the filter.
    const std::uint32_t g =
        TResponsablesEleve::PourEleve(s.Base, eleve, &fiche) != 0 ? (type == 1 ? fiche.Responsable1 : fiche.Responsable2) : 0;
    std::erase_if(r, [g](const TRencontreImp& m) {
      return std::find(m.Responsables.begin(), m.Responsables.end(), g) == m.Responsables.end();
    });
  }
  // Uses the sort column of the students display even when the run is made by guardians, so that a
  // student's wishes come in the same order on both kinds of sheet.
  return s.Fenetres->TableVoeux(r, s.Fenetres->ColonneTri(GenreRencontreEleves));
}

// Resolves type 0, used for sheets made by guardian, separately for each child. A guardian
// recorded first for one child and second for another gets 1 for the former and 2 for the latter.
// A missing record also gives 2. Any other type is returned unchanged.
std::uint8_t TypeVoeuxEleveDesiderata(TNetBase* base, std::uint32_t eleve, std::uint32_t responsable, std::uint8_t type) {
  if (type != 0) return type;
  TypeResponsablesEleve fiche;
  return TResponsablesEleve::PourEleve(base, eleve, &fiche) != 0 && fiche.Responsable1 == responsable ? 1 : 2;
}

// Gives the students covered by one guardian's sheet, in printing order. Body rows store a
// position in this list and drawing calls the function again, so the result must stay the same for
// the same arguments.
std::vector<std::uint32_t> ElevesFicheDesiderata(const TSourceDesiderataParents& s, std::uint32_t r, std::uint32_t r2,
                                                 std::uint8_t type) {
  if (s.Rencontres == nullptr) return {};
  std::vector<std::uint32_t> eleves = ElevesResponsableSession(*s.Rencontres, r, s.Rencontres->SessionCourante());
  // For a run by students, a child belongs on the sheet when both guardians match, in either
  // order. A half-sibling sharing only one of them is left out. A run by guardians keeps all the
  // children found for the guardian.
  if (s.Genre == GenreRencontreEleves)
    std::erase_if(eleves, [&](std::uint32_t e) {
      TypeResponsablesEleve f;
      if (TResponsablesEleve::PourEleve(s.Base, e, &f) == 0) return true;
      return !((f.Responsable1 == r && f.Responsable2 == r2) || (f.Responsable1 == r2 && f.Responsable2 == r));
    });
  // More wishes first: each student goes before the first student, in increasing number,
  // having no more wishes than it.
  std::vector<std::size_t> comptes;
  // The counts follow the order of eleves, not of ordre, and use the type resolved for each child,
  // so that they equal the number of wish lines printed.
  for (std::uint32_t e : eleves) comptes.push_back(VoeuxEleveDesiderata(s, e, TypeVoeuxEleveDesiderata(s.Base, e, r, type)).size());
  std::vector<std::uint32_t> ordre;
  for (std::size_t i = 0; i < eleves.size(); ++i) {
    std::size_t j = 0;
    while (j < eleves.size() && comptes[j] > comptes[i]) ++j;
    // j is a position in eleves and can reach the end of what ordre holds so far; the student is
    // then appended. With counts 3 and 2, the second student gets j = 1 while ordre holds one
    // entry, so it goes last.
    if (j >= ordre.size()) ordre.push_back(eleves[i]);
    else ordre.insert(ordre.begin() + static_cast<std::ptrdiff_t>(j), eleves[i]);
  }
  return ordre;
}

// Tells whether one of the student's meetings is with a main teacher of the class. It applies the
// same type filter as the printed table, so the legend does not explain a mark that the table
// lacks.
bool EstAvecProfPrincipalDesiderata(const TSourceDesiderataParents& s, std::uint32_t eleve, std::uint8_t type) {
  TypeClasse classe;
  if (!TAccesClasses::LireArticle(s.Base, ClasseEleveRencontre(s.Base, eleve), classe)) return false;
  const auto voeux = VoeuxEleveDesiderata(s, eleve, type);
  return std::any_of(voeux.begin(), voeux.end(), [&](const TVoeuRencontreImp& v) {
    const std::uint32_t p = v.Rencontre.Professeur;
    // A teacher number of 0 must be refused first, or a meeting without teacher would match a
    // class whose main teacher is not set.
    return p != 0 && (classe.ProfPrincipal == p || classe.ProfPrincipal2 == p);
  });
}

// ---- Family rows

TPagesDesiderataParents::TPagesDesiderataParents(const TSourceDesiderataParents& source, const TOptionsDesiderata& options,
                                                 std::int32_t lignesParPage)
    : Source(source), Options(options), Pages(lignesParPage, SorteBlancheDes), L(std::max(lignesParPage, 1)) {}

// Appends a row that inherits the identity values of the row before, so blank rows still know
// their guardian and student. A last row with another number of values leaves Garde as it was. The
// reference is good only until the next row is added, since the row storage may move; callers fill
// it before going on.
TLigneListeRessource& TPagesDesiderataParents::Ligne(std::int32_t sorte) {
  // The values kept from the row before: guardians, student, teacher, subject, header rows.
  if (!Pages.Lignes.empty() && Pages.Lignes.back().Valeurs.size() == DesNombreValeurs)
    for (std::size_t k : {DesResponsable, DesAutreResponsable, DesEleve, DesProfesseur, DesMatiere, DesLignesEntete})
      Garde[k] = Pages.Lignes.back().Valeurs[k];
  TLigneListeRessource& l = Pages.Ajouter();
  l.Sorte = sorte;
  l.Textes.assign(1, std::string());
  l.Valeurs.assign(DesNombreValeurs, 0);
  for (std::size_t k : {DesResponsable, DesAutreResponsable, DesEleve, DesProfesseur, DesMatiere, DesLignesEntete})
    l.Valeurs[k] = Garde[k];
  // Neutral defaults for rows that are not wishes. Page and page count start at 1 so that no page
  // number is drawn by default.
  l.Valeurs[DesEtat] = 3;
  l.Valeurs[DesVoeuFamille] = l.Valeurs[DesVoeuProfesseur] = l.Valeurs[DesType] = 1;
  l.Valeurs[DesPage] = l.Valeurs[DesNombrePages] = 1;
  // Stamps the row with the resource whose document is being written. The Imprimer methods set
  // both members before they add rows; a list common to several resources uses 0 and -1.
  l.Ressource = RessourceDocument;
  l.GenreImp = GenreDocument;
  return l;
}

void TPagesDesiderataParents::Completer() {
  // At the top of a page there is nothing to fill, and this test prevents an entirely blank page.
  if (!Pages.EnHautDePage()) Pages.CompleterPage();
}

// Writes the heading rows at the top of each list page: two for the title when there is one, and
// two for the column headings. AjouterListe counts on these numbers in its space check.
void TPagesDesiderataParents::TitreEtEnTetes(std::uint32_t g, bool listeResponsable) {
  TNetBase* base = Source.Base;
  // The same condition as titre in AjouterListe; the two must change together or the rows checked
  // there no longer match those written here.
  if (Options.UneListe || (!listeResponsable && NombreEleves == 1)) {
    std::string t;
    if (listeResponsable && g != 0) {
      const auto adresse = AdresseResponsable(base, g);
      t = adresse.empty() ? std::string() : adresse.front();
    } else {
      TypeResponsablesEleve f;
      if (TResponsablesEleve::PourEleve(base, EleveCourant, &f) != 0) {
        const std::string a = CiviliteNomResponsable(base, f.Responsable1), b = CiviliteNomResponsable(base, f.Responsable2);
        // With both names present they are joined by the translated "and"; with one missing, a + b
        // is simply the other name.
        t = !a.empty() && !b.empty() ? a + " " + TraduireOuCle("WinAffRencontreEt") + " " + b : a + b;
      }
    }
    if (Source.Genre == GenreRencontreEleves)
      t += "   -   " + TraduireOuCle("WinConstEleve") + " : " + NomPrenomEleve(base, EleveCourant);
    TLigneListeRessource& titre = Ligne(SorteTListeDes);
    titre.Textes[0] = CouperTexteListe(t, 255);
    if (Source.Genre == GenreRencontreEleves) titre.Valeurs[DesEleve] = EleveCourant;
    // Reserved row: the title's cell is drawn over two rows.
    Ligne(SorteBlancheDes);
  }
  // Two rows because some headings are split in a group caption and its columns, while the others
  // are merged over both when drawn.
  Ligne(SorteTCol1Des);
  Ligne(SorteTCol2Des);
}

void TPagesDesiderataParents::AjouterListe(const std::vector<TVoeuRencontreImp>& voeux, std::uint32_t g,
                                           bool listeResponsable) {
  // The headings, one wish and the three rows kept free under it must fit a page.
  const bool titre = Options.UneListe || (!listeResponsable && NombreEleves == 1);
  // The 4 is one wish plus the three rows kept free under it. A titled list therefore needs at
  // least 8 rows a page and an untitled one 6.
  if (L < (titre ? 2 : 0) + 2 + 4) throw EExceptionImpressionImpossibleEspace("");
  Completer();
  TitreEtEnTetes(g, listeResponsable);
  for (const TVoeuRencontreImp& v : voeux) {
    if (Pages.EnHautDePage()) TitreEtEnTetes(g, listeResponsable);
    // A wish is written only when four rows or more remain. On a page of 40 rows with a title,
    // four heading rows are followed by 33 wishes and three free rows.
    if (Pages.Restantes() <= 3) {
      Pages.CompleterPage();
      TitreEtEnTetes(g, listeResponsable);
    }
    const TRencontreImp& m = v.Rencontre;
    TLigneListeRessource& l = Ligne(SorteListeDes);
    l.Valeurs[DesEleve] = m.Eleve;
    // The guardians come from the meeting itself, not the student's record; an absent one is
    // stored as 0.
    l.Valeurs[DesResponsable] = m.Responsables.size() > 0 ? m.Responsables[0] : 0;
    l.Valeurs[DesAutreResponsable] = m.Responsables.size() > 1 ? m.Responsables[1] : 0;
    l.Valeurs[DesProfesseur] = m.Professeur;
    l.Valeurs[DesMatiere] = m.Matiere;
    l.Valeurs[DesVoeuFamille] = m.VoeuEleve;
    l.Valeurs[DesVoeuProfesseur] = m.VoeuProfesseur;
    l.Valeurs[DesEtat] = m.Etat;
  }
  // Filling the page makes the next list begin on its own page, and keeps each list a whole number
  // of pages.
  Completer();
}

// Chooses among one list for each student or summoned guardian, one list common to all, and
// sheets. The common case only collects students in the loop and writes its list after it, so that
// all wishes are sorted together.
void TPagesDesiderataParents::ImprimerParEleves(const std::vector<std::uint32_t>& eleves) {
  TNetBase* base = Source.Base;
  // Counts the students asked for, including those skipped below for lack of a guardians record.
  // The title and the extra columns depend on this number.
  NombreEleves = eleves.size();
  const auto separees = [&](std::uint32_t e) {
    TypeResponsablesEleve f;
    return TResponsablesEleve::PourEleve(base, e, &f) != 0 && f.RencontresSeparees != 0;
  };
  // The student and guardian columns appear when one list mixes several students, or when a single
  // student's guardians are met separately. In the other lists the title already names them.
  ColonneEleve = ColonneResponsables =
      Options.ModeListe && !Options.UneListe && (NombreEleves >= 2 || (NombreEleves == 1 && separees(eleves[0])));
  std::vector<std::uint32_t> communs;
  for (std::uint32_t e : eleves) {
    TypeResponsablesEleve f;
    // A student without guardians record has no family to write to: it is left out.
    if (TResponsablesEleve::PourEleve(base, e, &f) == 0) continue;
    EleveCourant = e;
    RessourceDocument = e;
    GenreDocument = GenreImpEleve;
    const bool sep = f.RencontresSeparees != 0;
    if (Options.ModeListe) {
      if (Options.UneListe || (NombreEleves == 1 && !sep)) {
        if (sep) {
          // With a single guardian on record, the list takes all the student's meetings (type 3)
          // rather than those filtered for that guardian.
          const bool seul = f.Responsable1 == 0 || f.Responsable2 == 0;
          if (f.Responsable1 != 0 && f.Responsable1Convoque != 0)
            AjouterListe(VoeuxEleveDesiderata(Source, e, seul ? 3 : 1), f.Responsable1, true);
          if (f.Responsable2 != 0 && f.Responsable2Convoque != 0)
            AjouterListe(VoeuxEleveDesiderata(Source, e, seul ? 3 : 2), f.Responsable2, true);
        } else {
          // Guardian 0 and false make the title name both guardians, as they are met together.
          AjouterListe(VoeuxEleveDesiderata(Source, e, 3), 0, false);
        }
      } else if (NombreEleves == 1) {
        AjouterListe(VoeuxEleveDesiderata(Source, e, 3), 0, true);
      } else {
        // Only gathered here; the common list is written once the loop has seen all the students.
        communs.push_back(e);
      }
      continue;
    }
    // A guardian receives one sheet a run.
    const auto aFiche = [&](std::uint32_t g) { return std::find(AvecFiche.begin(), AvecFiche.end(), g) != AvecFiche.end(); };
    if (f.Responsable1 != 0 && f.Responsable1Convoque != 0 && !aFiche(f.Responsable1)) {
      // Recorded before the sheet is written. The sheet already covers the siblings with the same
      // two guardians, so without this mark each sibling in the run would print it again.
      AvecFiche.push_back(f.Responsable1);
      // The reminder about the other guardian is asked for only when the two are met together and
      // the other is summoned too. Guardians met separately get type 1 or 2, so each sees only
      // their own meetings.
      AjouterFiche(f.Responsable1, f.Responsable2, !sep && f.Responsable2Convoque != 0, sep ? 1 : 3);
    }
    if (f.Responsable2 != 0 && f.Responsable2Convoque != 0 && !aFiche(f.Responsable2)) {
      AvecFiche.push_back(f.Responsable2);
      AjouterFiche(f.Responsable2, f.Responsable1, !sep && f.Responsable1Convoque != 0, sep ? 2 : 3);
    }
  }
  if (Options.ModeListe && !Options.UneListe && NombreEleves > 1 && !communs.empty()) {
    // This list belongs to no single student, so its rows carry no resource.
    RessourceDocument = 0;
    GenreDocument = -1;
    std::vector<TRencontreImp> toutes;
    for (std::uint32_t e : communs)
      for (TRencontreImp& m : Source.Rencontres->RencontresEleve(Source.Rencontres->SessionCourante(), e))
        toutes.push_back(std::move(m));
    AjouterListe(Source.Fenetres->TableVoeux(toutes, Source.Fenetres->ColonneTri(GenreRencontreEleves)), 0, false);
  }
}

void TPagesDesiderataParents::ImprimerParResponsables(const std::vector<std::uint32_t>& responsables) {
  std::vector<std::uint32_t> gardes = responsables;
  // Only sheets are restricted to the guardians kept by FiltrerResponsables. If none is left the
  // run stops with a message rather than printing nothing; lists keep the guardians as given.
  if (!Options.ModeListe) {
    TTableRessourcesImp table(16);
    table.AjouterNumeros(responsables, GenreImpResponsable);
    TListeRessourcesRencontreImp::FiltrerResponsables(*Source.Rencontres, table, Source.Rencontres->SessionCourante());
    gardes.clear();
    for (std::int32_t i = 0; i < table.Nombre(); ++i) gardes.push_back(table.GetNumero(i));
    if (gardes.empty())
      throw EExceptionImpressionAnnoncee(TraduireOuCle("FicImpDesiderataParentsElevesAucunResponsableConvoque"));
  }
  // Counted after the filter, since titles and columns must reflect what is really printed.
  NombreEleves = gardes.size();
  ColonneEleve = true;
  ColonneResponsables = gardes.size() >= 2 && Options.ModeListe && !Options.UneListe;
  const std::uint32_t session = Source.Rencontres->SessionCourante();
  const std::string tri = Source.Fenetres->ColonneTri(GenreRencontreResponsables);
  if (!Options.ModeListe) {
    for (std::uint32_t g : gardes) {
      RessourceDocument = g;
      GenreDocument = GenreImpResponsable;
      // The guardian stands as both first and second because the sheet is for one person. Type 0
      // lets each child decide whether this guardian is its first or second.
      AjouterFiche(g, g, false, 0);
    }
  } else if (Options.UneListe) {
    for (std::uint32_t g : gardes) {
      RessourceDocument = g;
      GenreDocument = GenreImpResponsable;
      AjouterListe(Source.Fenetres->TableVoeux(Source.Rencontres->RencontresResponsable(session, g), tri), g, true);
    }
  } else {
    // Two chosen guardians can attend the same meeting, which would then be read twice. A meeting
    // is added only if its number is not there yet: guardians with meetings {5, 6} and {6, 7} give
    // 5, 6, 7.
    std::vector<TRencontreImp> toutes;
    for (std::uint32_t g : gardes)
      for (TRencontreImp& m : Source.Rencontres->RencontresResponsable(session, g))
        if (std::none_of(toutes.begin(), toutes.end(), [&](const TRencontreImp& t) { return t.Numero == m.Numero; }))
          toutes.push_back(std::move(m));
    AjouterListe(Source.Fenetres->TableVoeux(toutes, tri), 0, true);
  }
}

// Writes the first row of a sheet's page. The page count is provisional, equal to the page number,
// until AjouterFiche knows the total. The single header row set here suits continuation pages;
// page 1 overwrites it.
TLigneListeRessource& TPagesDesiderataParents::Entete(std::int32_t page, std::uint8_t type) {
  TLigneListeRessource& l = Ligne(SorteEnteteDes);
  l.Textes[0] = CouperTexteListe(CiviliteNomResponsable(Source.Base, R), 255);
  l.Valeurs[DesEleve] = Source.Genre == GenreRencontreEleves ? EleveCourant : 0;
  l.Valeurs[DesResponsable] = R;
  l.Valeurs[DesAutreResponsable] = R2;
  l.Valeurs[DesPage] = l.Valeurs[DesNombrePages] = static_cast<std::uint32_t>(page);
  l.Valeurs[DesType] = type;
  l.Valeurs[DesLignesEntete] = 1;
  return l;
}

// Reserves a sheet's rows in order: header, legend, students two by two, then the optional grid.
// Each block is one drawing row followed by blank rows that its drawing covers, so the heights
// computed here must agree with the Dessiner methods.
void TPagesDesiderataParents::AjouterFiche(std::uint32_t r, std::uint32_t r2, bool rappel, std::uint8_t type) {
  R = r;
  R2 = r2;
  const std::vector<std::uint32_t> eleves = ElevesFicheDesiderata(Source, r, r2, type);
  const auto N = static_cast<std::int32_t>(eleves.size());
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0, D = std::max(LignesIntroduction, 0);
  const std::int32_t I = Options.BTexteIntroduction ? 1 : 0, B = Options.BDateDeRetour ? 1 : 0,
                     A = Options.AdresseDesParents ? 1 : 0;
  const bool enveloppe = Portrait && Options.EnveloppeAFenetre && Options.AdresseDesParents;
  // Rows of the first page's header. Without envelope, 2 students, a return date, an address and a
  // 3 line introduction give max(2 + 2 + 1, 5) + 4 + 7 = 16. With a window envelope the header
  // takes a third of the page and more: for 60 rows, 20 + 4 + 4 = 28.
  const std::int32_t H = enveloppe ? L / 3 + 4 + (D + 1) * I : std::max(N + 2 + B, 5 * A) + (D + 1) * I + 7;
  // One row more for the level "no meeting" and one more for the reminder, so 7 to 9 rows.
  // DessinerLegendeFiche spans the same number.
  const std::int32_t legende = 7 + X + (rappel ? 1 : 0);
  // A block that cannot fit an empty page is refused, never cut at the page's end.
  if (H > L || 1 + legende > L) throw EExceptionImpressionImpossibleEspace("");
  Completer();
  // Index of the sheet's first row, needed at the end to find the header of each of its pages.
  const std::int32_t premiere = Pages.Nombre();
  std::int32_t page = 1;
  TLigneListeRessource& e = Entete(1, type);
  e.Valeurs[DesPage] = 1;
  // Tells the drawing how many rows the header may cover; the loop below adds the H - 1 blank
  // ones.
  e.Valeurs[DesLignesEntete] = static_cast<std::uint32_t>(H);
  for (std::int32_t k = 1; k < H; ++k) Ligne(SorteBlancheDes);
  // Ends the page and opens the next with a header row, which is why a block moved there needs one
  // row more than its own height.
  const auto nouvellePage = [&](std::uint8_t t) {
    Completer();
    ++page;
    Entete(page, t);
  };
  if (Pages.Restantes() < legende) nouvellePage(type);
  TLigneListeRessource& g = Ligne(SorteLegendeDes);
  g.Valeurs[DesRappel] = rappel ? 1 : 0;
  g.Valeurs[DesIndice] = static_cast<std::uint32_t>(N);
  for (std::int32_t k = 1; k < legende; ++k) Ligne(SorteBlancheDes);
  // Rows kept beyond the name and the wishes, for the column headings and the gap; a sheet with
  // several students keeps two more.
  const std::int32_t K = N > 1 ? 4 : 2;
  // Students go in pairs, side by side, and one row stands for the pair. An odd last student gets
  // a row of its own.
  for (std::int32_t i = 0; i < N; i += 2) {
    const std::uint8_t t0 = TypeVoeuxEleveDesiderata(Source.Base, eleves[static_cast<std::size_t>(i)], r, type);
    std::int32_t C = 0;
    for (std::int32_t j = i; j < std::min(i + 2, N); ++j) {
      const std::uint32_t s = eleves[static_cast<std::size_t>(j)];
      // The student with more wishes sets the height for both. With 3 and 5 wishes the block is 1
      // + 5 + 4 = 10 rows; with no wish one row is still kept for the line saying so.
      C = std::max(C, static_cast<std::int32_t>(VoeuxEleveDesiderata(Source, s, TypeVoeuxEleveDesiderata(Source.Base, s, r, type)).size()));
    }
    const std::int32_t bloc = 1 + std::max(C, 1) + K;
    if (1 + bloc > L) throw EExceptionImpressionImpossibleEspace("");
    // Compares with the rows already used on the page. With 60 rows and 50 used, a block of 10
    // just fits and the page is not broken.
    if (Pages.Nombre() % L + bloc > L) Completer();
    // Tested apart from the line above because the previous block may have filled its page
    // exactly. In that case nothing needs completing, yet the new page still needs its header.
    if (Pages.EnHautDePage()) {
      ++page;
      Entete(page, t0);
    }
    TLigneListeRessource& f = Ligne(SorteFicheDes);
    f.Valeurs[DesPage] = static_cast<std::uint32_t>(page);
    f.Valeurs[DesType] = t0;
    // Position of the pair's first student in ElevesFicheDesiderata, which the drawing calls again
    // to find both students.
    f.Valeurs[DesIndice] = static_cast<std::uint32_t>(i);
    for (std::int32_t k = 0; k < std::max(C, 1) + K; ++k) Ligne(SorteBlancheDes);
  }
  if (Options.SaisieIndisponibilites) {
    const std::int32_t M = Pages.Nombre() % L;
    // The grid stays on the page when the rows left hold 60 mm.
    if (M > 0 && L - M > 2 && HauteurLigne * (L - M + 2 + (N > 1 ? 1 : 0)) >= 600) {
      Pages.AjouterBlanches(2);
    } else {
      nouvellePage(type);
    }
    TLigneListeRessource& l = Ligne(SorteGrilleDes);
    l.Textes[0] = TraduireOuCle("FicImpDesiderataProfesseurHachurezLesZones");
    l.Valeurs[DesPage] = l.Valeurs[DesNombrePages] = static_cast<std::uint32_t>(page);
    l.Valeurs[DesType] = type;
    // Here the index is the number of the guardian's children in the session, not those on this
    // sheet. It decides whether the note about all the children is printed.
    l.Valeurs[DesIndice] =
        static_cast<std::uint32_t>(ElevesResponsableSession(*Source.Rencontres, r, Source.Rencontres->SessionCourante()).size());
  }
  Completer();
  // Exact division: the sheet started at a page top and has just been completed to a page end.
  const std::int32_t pages = (Pages.Nombre() - premiere) / L;
  for (std::int32_t p = 0; p < pages; ++p) {
    // The first row of each page is its header, so the total is written there now that it is
    // known. The size test avoids indexing a row without the full set of values.
    TLigneListeRessource& l = Pages.Lignes[static_cast<std::size_t>(premiere + p * L)];
    if (l.Valeurs.size() == DesNombreValeurs) l.Valeurs[DesNombrePages] = static_cast<std::uint32_t>(pages);
  }
}

// ---- Family print's cells

namespace {

// The order matters: it indexes the column weights, and colF to colX must stay consecutive because
// kind - colF is the wish level.
enum : std::int32_t { colEleve, colResponsables, colProfesseur, colVoeuProf, colMatiere, colF, colS, colP, colX };

}  // namespace

// Builds the columns from Options, ColonneEleve and ColonneResponsables, which must therefore be
// set before the call.
void TImprimableDesiderataParents::DefinirColonnes() {
  ColonnesListe.clear();
  const double u = LargeurImprimable() * 10;
  // A sheet uses one column over the full width, and its cell callback paints whole blocks beyond
  // its own row.
  if (!Options.ModeListe) {
    AjouterColonneDessin(
        [this](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerFiche(ligne, r, c);
        },
        static_cast<std::int32_t>(u));
    return;
  }
  if (ColonneEleve) ColonnesListe.push_back(colEleve);
  if (ColonneResponsables) ColonnesListe.push_back(colResponsables);
  for (std::int32_t k : {colProfesseur, colVoeuProf, colMatiere, colF, colS, colP, colX}) ColonnesListe.push_back(k);
  // Weights by column kind. The seven permanent columns add up to 650; with both optional ones the
  // total is 1150, and the student column gets 200/1150 of the width.
  static constexpr std::int32_t poids[] = {200, 300, 200, 50, 200, 50, 50, 50, 50};
  const double total = 650 + (ColonneEleve ? 200 : 0) + (ColonneResponsables ? 300 : 0);
  for (std::size_t i = 0; i < ColonnesListe.size(); ++i) {
    // Positions count from 1 and are captured by value; DessinerListe turns them back into a kind
    // through ColonnesListe[k - 1].
    const auto k = static_cast<std::int32_t>(i) + 1;
    AjouterColonneDessin(
        [this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          if (!titre && donnee && LigneCourante() != nullptr) DessinerListe(k, ligne, r, c);
        },
        static_cast<std::int32_t>(poids[ColonnesListe[i]] * u / total));
  }
}

void TImprimableDesiderataParents::DessinerListe(std::int32_t k, std::int32_t ligne, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  // Rows added as page filling may lack the full set of values, and reading them by index would go
  // out of bounds.
  if (l.Sorte == SorteBlancheDes || l.Valeurs.size() != DesNombreValeurs) return;
  TGardePoliceDes garde(c);
  const std::int32_t kind = ColonnesListe[static_cast<std::size_t>(k - 1)];
  const auto n = static_cast<std::int32_t>(ColonnesListe.size());
  TRect r = cellule;
  const auto enTete = [&](std::string_view cle, TColor fond, std::uint8_t cotes) {
    DessinerCellule(c, r, true, clBlack, StyleGras, fond, cotes, DT_CENTER | DT_VCENTER, TraduireOuCle(cle));
  };
  TNetBase* base = Source.Base;
  switch (l.Sorte) {
    case SorteTListeDes:
      // The title is one cell over all columns and two rows, painted by the first column; the
      // others must not paint over it.
      if (k != 1) return;
      EtendueColonnes(r, 1, n);
      EtendueLignes(r, ligne, ligne + 1);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, r, ".", true, DT_VCENTER, l.Textes[0]);
      return;
    case SorteTCol1Des:
      switch (kind) {
        // The teacher caption covers the name and wish columns, and the meeting caption covers the
        // three levels, so colVoeuProf, colS and colP draw nothing on this row.
        case colProfesseur: EtendueColonnes(r, k, k + 1); enTete("WinConstProfesseur", clSilver, tousCotesDes); return;
        case colF: EtendueColonnes(r, k, k + 2); enTete("FicImpDesiderataProfesseurRencontre", clSilver, tousCotesDes); return;
        // The bottom side is left open: the second heading row continues the phrase in the same
        // box, whose top side is open.
        case colX: enTete("FicAffDesideratasRencontrePasDe", clSilver, BordureHaut | BordureGauche | BordureDroite); return;
        default: return;  // under a merged cell
      }
    case SorteTCol2Des: {
      const auto fusion = [&](std::string_view cle) {
        // Merged headings are painted from the second row and stretched up over the first, whose
        // own cell for these columns drew nothing.
        EtendueLignes(r, ligne - 1, ligne);
        enTete(cle, clSilver, tousCotesDes);
      };
      switch (kind) {
        case colEleve: fusion("WinConstEleve"); return;
        case colResponsables: fusion("FicImpDesiderataParentsElevesResponsables"); return;
        case colMatiere: fusion("WinConstMatiere"); return;
        case colProfesseur: enTete("WinConstNom", clSilver, tousCotesDes); return;
        case colVoeuProf: enTete("FicAffDesideratasRencontreDesiderata", clSilver, tousCotesDes); return;
        case colX: enTete("FicAffDesideratasRencontreRencontre", clSilver, BordureGauche | BordureDroite | BordureBas); return;
        default: {
          AppliquerPolice(c, clBlack, StyleGras);
          // The widest caption that fits decides for the three level columns.
          const auto libelles = LibellesNiveauxDesiderata(c, r.Largeur(), *this);
          // The level is the column's distance from colF: 0, 1 or 2, used for both the colour and
          // the caption.
          const auto v = static_cast<std::uint8_t>(kind - colF);
          DessinerCellule(c, r, true, clBlack, StyleGras, CouleurVoeuRencontre(v, EstNoirEtBlanc()), tousCotesDes,
                          DT_CENTER | DT_VCENTER, libelles[v]);
          return;
        }
      }
    }
    case SorteListeDes: {
      const auto image = [&](const char* nom) {
        DessinerFond(c, r, true, clWhite);
        TRect carre = r;
        CentrerCarre(carre, 0.75);
        if (nom != nullptr && Image)
          if (const IImageImp* i = Image(nom)) DessinerImage(c, carre, clWhite, EstNoirEtBlanc(), i);
        DessinerBordures(c, r, clBlack, tousCotesDes);
      };
      const auto voeuFamille = static_cast<std::uint8_t>(l.Valeurs[DesVoeuFamille]);
      // The row's text colour shows the state of the meeting.
      const TColor couleur = CouleurEtatRencontre(l.Valeurs[DesEtat]);
      const auto texte = [&](const std::string& t) {
        DessinerCellule(c, r, true, couleur, 0, clWhite, tousCotesDes, DT_VCENTER, t);
      };
      switch (kind) {
        case colEleve: texte(NomPrenomEleve(base, l.Valeurs[DesEleve])); return;
        case colResponsables: {
          const std::string a = CiviliteNomResponsable(base, l.Valeurs[DesResponsable]),
                            b = CiviliteNomResponsable(base, l.Valeurs[DesAutreResponsable]);
          texte(!a.empty() && !b.empty() ? a + " " + TraduireOuCle("WinAffRencontreEt") + " " + b : a + b);
          return;
        }
        case colProfesseur: {
          const bool prenom = Options.PrenomProfListe, initiale = Options.InitialeListe;
          std::string t = NomProfesseurRencontre(base, l.Valeurs[DesProfesseur], !prenom ? 7 : initiale ? 6 : 5);
          AppliquerPolice(c, couleur, 0);
          // Tries the full first name, then falls back to format 6, the one also used for the
          // initial option, when the text has to be shortened. The font is set just before,
          // because the measure depends on it.
          if (prenom && !initiale && Raccourcir(t, c, 0, ".", r))
            t = NomProfesseurRencontre(base, l.Valeurs[DesProfesseur], 6);
          texte(RognerImp(t));
          return;
        }
        case colVoeuProf: {
          const auto v = static_cast<std::uint8_t>(l.Valeurs[DesVoeuProfesseur]);
          image(v == VoeuPasDeRencontre ? "CocheCroixRouge" : ImageVoeuRencontre(v));
          return;
        }
        case colMatiere: texte(LibelleMatiereRencontre(base, l.Valeurs[DesMatiere])); return;
        // The family's wish puts a mark in exactly one of the four columns when it is a known
        // level: a red cross here, or a green tick in the level's own column.
        case colX: image(voeuFamille == VoeuPasDeRencontre ? "CocheCroixRouge" : nullptr); return;
        default: image(voeuFamille == static_cast<std::uint32_t>(kind - colF) ? "CocheVerte" : nullptr); return;
      }
    }
    default: return;
  }
}

void TImprimableDesiderataParents::DessinerFiche(std::int32_t ligne, const TRect& r, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  // The blank rows are the space reserved for the block above, so painting them would erase part
  // of it.
  if (l.Sorte == SorteBlancheDes || l.Valeurs.size() != DesNombreValeurs) return;
  TGardePoliceDes garde(c);
  AppliquerPolice(c, clBlack, 0);
  HauteurRang = r.Hauteur();
  switch (l.Sorte) {
    case SorteEnteteDes: DessinerEnTeteFiche(l, ligne, r, c); return;
    case SorteLegendeDes: DessinerLegendeFiche(l, ligne, r, c); return;
    case SorteFicheDes: DessinerCorpsFiche(l, ligne, r, c); return;
    case SorteGrilleDes: DessinerGrille(l, ligne, r, c); return;
    default: return;
  }
}

namespace {

// The rows of the page below a row, itself included.
std::int32_t rangsRestantsDes(const TLigneListeRessource& l, std::int32_t L) {
  // Row numbers start at 1. With 60 rows a page, row 61 has 60 left and row 75 has 60 - 14 = 46.
  return L - (l.Numero - 1) % std::max(L, 1);
}

}  // namespace

// Draws the header block of a sheet's first page, or just the page number on the following ones.
// The address zone is settled first because the lines about the session and students are fitted
// above it and to its left.
void TImprimableDesiderataParents::DessinerEnTeteFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r,
                                                       TCanevasImp& c) {
  const std::int32_t h = r.Hauteur(), S = c.Police.Taille();
  TNetBase* base = Source.Base;
  if (l.Valeurs[DesNombrePages] > 1) {
    c.Police.SetTaille(S - 2);
    // The page number sits one row above the sheet's first row, so it takes nothing from the rows
    // counted for the header.
    const TRect dessus{r.Left, r.Top - h, r.Right, r.Top};
    DessinerTexte(c, dessus, "", false, DT_RIGHT | DT_VCENTER,
                  l.Textes[0] + " - " + std::to_string(l.Valeurs[DesPage]) + "/" + std::to_string(l.Valeurs[DesNombrePages]));
    c.Police.SetTaille(S);
  }
  const auto rangs = static_cast<std::int32_t>(std::min<std::uint32_t>(
      std::max<std::uint32_t>(l.Valeurs[DesLignesEntete], 1), static_cast<std::uint32_t>(rangsRestantsDes(l, LignesParPage))));
  EtendueLignes(r, ligne, ligne + rangs - 1);
  DessinerFond(c, r, false, clWhite);
  // Continuation pages have a single header row and nothing more to write.
  if (l.Valeurs[DesPage] != 1) return;
  TRect z = r;
  DessinerTexte(c, {z.Left, z.Top, z.Right, z.Top + h}, "", false, DT_RIGHT,
                TraduireOuCle("FicImpDesiderataParentsElevesLe") + " " + periodes::TexteDateCourte(Aujourdhui));
  AppliquerPolice(c, clBlack, StyleGras);
  DessinerTexteEtDescendre(c, z, h, 0, Etablissement);
  AppliquerPolice(c, clBlack, 0);
  std::string annee = TraduireOuCle("FicImpDesiderataProfesseurAnnee");
  if (DebutAnnee > 0)
    annee += " " + std::to_string(platform::DecoderDate(DebutAnnee).Annee) + "/" +
             std::to_string(platform::DecoderDate(FinAnnee > 0 ? FinAnnee : DebutAnnee).Annee);
  DessinerTexteEtDescendre(c, z, h, 0, annee);
  z.Top += 2 * h;
  const TRect origine = RectanglePapier({0, 0, 0, 0});
  // Converts a width of 110 paper units to canvas units; subtracting the converted origin cancels
  // any offset of the paper.
  const std::int32_t mm110 = RectanglePapier({0, 0, 110, 0}).Right - origine.Right;
  TRect A;
  if (Enveloppe) A = RectanglePapier(RectangleAdresse());
  else if (Options.AdresseDesParents) A = {r.Right - mm110, z.Top + h, r.Right, z.Top + 5 * h};
  else A = {r.Right, z.Top, r.Right, z.Top};
  // Moves the cursor up when needed, so that the session line, 6h/5 high, ends above the address.
  z.Top = std::min(z.Top, A.Top - 6 * h / 5);
  // The students, in a font as large as their lines fit beside the address.
  const std::vector<std::uint32_t> eleves = ElevesFicheDesiderata(Source, l.Valeurs[DesResponsable],
                                                                  l.Valeurs[DesAutreResponsable],
                                                                  Source.Genre == GenreRencontreEleves ? 3 : 0);
  std::vector<std::string> lignesEleves;
  for (std::size_t i = 0; i < eleves.size(); ++i)
    lignesEleves.push_back((i == 0 ? TraduireOuCle("WinConstPour") + " " : std::string("et ")) +
                           PrenomNomEleve(base, eleves[i]) + " (" +
                           NomClasseRencontre(base, ClasseEleveRencontre(base, eleves[i])) + ")");
  AppliquerPolice(c, clBlack, StyleGras);
  c.Police.SetTaille(S + 2);
  const std::int32_t largeurEleves = std::max(A.Left - r.Left, 1);
  // The size goes down one step at a time until the longest student line fits left of the address,
  // and stops at 4 even if it still does not fit.
  while (c.Police.Taille() > 4 &&
         std::any_of(lignesEleves.begin(), lignesEleves.end(), [&](const std::string& t) { return c.LargeurTexte(t) > largeurEleves; }))
    c.Police.SetTaille(c.Police.Taille() - 1);
  std::string rencontre;
  if (Session.Duree > 0)
    rencontre = TraduireOuCle("FicImpDesiderataProfesseurRencontreParentsProfesseur") + " " +
                (Session.Jour > 0 ? periodes::TexteDateCourte(Session.Jour) : std::string()) + " " +
                TraduireOuCle("FicImpDesiderataProfesseurDe") + " " + HeuresMinutesRencontre(Session.Debut) + " " +
                TraduireOuCle("FicImpDesiderataProfesseurA") + " " + HeuresMinutesRencontre(Session.Debut + Session.Duree);
  DessinerTexteEtDescendre(c, z, 6 * h / 5, 0, rencontre);
  // Keeps one line more than there are students: for 2 students and rows of 20, 6 x 20 x 3 / 5 =
  // 72.
  TRect zoneEleves{r.Left, z.Top, A.Left, z.Top + 6 * h * (static_cast<std::int32_t>(eleves.size()) + 1) / 5};
  TRect e = zoneEleves;
  for (const std::string& t : lignesEleves) DessinerTexteEtDescendre(c, e, 6 * h / 5, 0, t);
  c.Police.SetTaille(S);
  AppliquerPolice(c, clBlack, 0);
  std::int32_t bas = zoneEleves.Bottom;
  if (Options.BDateDeRetour) {
    // Written right under the last student, where e.Top was left by the loop.
    const TRect d{r.Left, e.Top, A.Left, e.Top + h};
    DessinerTexte(c, d, "", false, DT_VCENTER,
                  TraduireOuCle("FicImpDesiderataProfesseurARetournerAvantLe") + " " + periodes::TexteDateCourte(Options.DateRetour));
    bas = d.Bottom;
  }
  if (Options.AdresseDesParents) {
    const std::vector<std::string> adresse = AdresseResponsable(base, l.Valeurs[DesResponsable]);
    const auto n = static_cast<std::int32_t>(adresse.size());
    // For a window envelope the address goes to a fixed place on the paper, whatever the text
    // above. Otherwise it follows the zone found earlier, with room for at least four lines.
    if (Enveloppe) A = RectanglePapier({100, 45, 190, 90});
    else A = {A.Right - mm110, A.Top + h, A.Right, A.Top + (std::max(n, 4) + 1) * h};
    if (Enveloppe) c.Police.SetTaille(10);
    TRect a = A;
    for (const std::string& t : adresse) DessinerTexteEtDescendre(c, a, h, 0, t);
    c.Police.SetTaille(S);
  }
  // The greeting starts below whichever ends lower, the student column or the address.
  z.Top = std::max(bas, A.Bottom) + h;
  DessinerTexteEtDescendre(c, z, h, 0, l.Textes[0] + ",");
  // Cut at 255 characters like the text measured in MesuresDesiderata; with a different limit the
  // rows reserved would not match the text drawn.
  if (Options.BTexteIntroduction)
    TDessinImp::DessinerTexteMultiLigne(c, {z.Left, z.Top, z.Right, r.Bottom}, "", " ", 0, AlignHaut, AlignGauche,
                                        Options.TexteIntroduction.substr(0, 255));
}

void TImprimableDesiderataParents::DessinerLegendeFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r,
                                                        TCanevasImp& c) {
  const std::int32_t h = r.Hauteur(), S = c.Police.Taille();
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0;
  // Six rows beyond its own, plus the optional ones: the same height as legende in AjouterFiche,
  // and limited to what the page still holds.
  EtendueLignes(r, ligne, ligne + std::min<std::int32_t>(6 + X + static_cast<std::int32_t>(l.Valeurs[DesRappel]),
                                                         rangsRestantsDes(l, LignesParPage) - 1));
  DessinerFond(c, r, false, clWhite);
  TRect z = r;
  AppliquerPolice(c, clBlack, StyleGras);
  std::string precision = TraduireOuCle("FicImpDesiderataParentsElevesPrecision");
  if (l.Valeurs[DesIndice] > 1) precision += " " + TraduireOuCle("FicImpDesiderataParentsElevesPourChaqueEleve");
  DessinerTexteEtDescendre(c, z, 6 * h / 5, 0, precision);
  c.Police.SetTaille(S - 1);
  AppliquerPolice(c, clBlack, 0);
  const std::string autre = CiviliteNomResponsable(Source.Base, l.Valeurs[DesAutreResponsable]);
  // The reminder also needs a name for the other guardian. Without it only a smaller gap is left.
  if (l.Valeurs[DesRappel] != 0 && !autre.empty())
    DessinerTexteEtDescendre(c, z, 3 * h / 2, 0,
                             TraduireOuCle("FicImpDesiderataParentsElevesRappelResponsableRencontre") + " " + autre + ".");
  else
    z.Top += 4 * h / 5;
  AppliquerPolice(c, clBlack, StyleGras);
  DessinerTexteEtDescendre(c, z, h, 0, TraduireOuCle("FicImpDesiderataProfesseurLegendes"));
  AppliquerPolice(c, clBlack, 0);
  // In level order, so that textes[v] matches the letter and colour drawn for v.
  const std::array<std::string, 4> textes = {
      TraduireOuCle("FicImpDesiderataParentsElevesLegendesF") + " " + Options.TexteFacultative,
      TraduireOuCle("FicImpDesiderataProfesseurLegendesSouh()") + " " + Options.TexteSouhaitee,
      TraduireOuCle("FicImpDesiderataProfesseurLegendesPrio()") + " " + Options.TextePrioritaire,
      TraduireOuCle("FicImpDesiderataProfesseurLegendesPasDeRencontre()") + " " + Options.TextePasDeRencontre};
  // The fourth level is explained only when its column is offered on the sheet.
  for (std::uint8_t v = 0; v < 3 + X; ++v) {
    const TRect carre{z.Left, z.Top, z.Left + h, z.Top + h - 2};
    DessinerCellule(c, carre, false, clBlack, 0, CouleurVoeuRencontre(v, EstNoirEtBlanc()), tousCotesDes,
                    DT_CENTER | DT_VCENTER, LettreNiveauDesiderata(v));
    AppliquerPolice(c, clBlack, 0);
    DessinerTexte(c, {z.Left + h, z.Top, z.Right, z.Top + h}, "", false, DT_VCENTER, textes[v]);
    z.Top += h;
  }
  if (Options.NomProfPrinc) {
    // The main teacher abbreviation is explained only if at least one student of the sheet has a
    // meeting with one, since the table shows the mark only then.
    bool pp = false;
    const auto eleves = ElevesFicheDesiderata(Source, l.Valeurs[DesResponsable], l.Valeurs[DesAutreResponsable],
                                              Source.Genre == GenreRencontreEleves ? static_cast<std::uint8_t>(l.Valeurs[DesType]) : 0);
    for (std::uint32_t e : eleves)
      pp = pp || EstAvecProfPrincipalDesiderata(Source, e, TypeVoeuxEleveDesiderata(Source.Base, e, l.Valeurs[DesResponsable],
                                                                                  Source.Genre == GenreRencontreEleves ? static_cast<std::uint8_t>(l.Valeurs[DesType]) : 0));
    if (pp)
      DessinerTexte(c, {z.Left, z.Top, z.Right, z.Top + h}, "", false, DT_VCENTER,
                    TraduireOuCle("FicImpDesiderataParentsElevesLegendesPP") + " : " +
                        TraduireOuCle("FicAffDesideratasRencontreProfPrincipal"));
  }
}

// Draws the tables of one or two students from the pair's index. The students and their wishes are
// read again, with the arguments used when the rows were reserved.
void TImprimableDesiderataParents::DessinerCorpsFiche(const TLigneListeRessource& l, std::int32_t ligne, TRect r,
                                                      TCanevasImp& c) {
  TNetBase* base = Source.Base;
  const std::int32_t h = r.Hauteur();
  const std::uint32_t R = l.Valeurs[DesResponsable];
  // A run by guardians goes back to type 0, because the row stores the type resolved for the
  // pair's first student and the second may differ.
  const std::uint8_t typeFiche = Source.Genre == GenreRencontreEleves ? static_cast<std::uint8_t>(l.Valeurs[DesType]) : 0;
  const std::vector<std::uint32_t> eleves = ElevesFicheDesiderata(Source, R, l.Valeurs[DesAutreResponsable], typeFiche);
  const auto N = static_cast<std::int32_t>(eleves.size());
  const auto premier = static_cast<std::int32_t>(l.Valeurs[DesIndice]);
  // Nothing is drawn if the list read now is shorter than when the rows were laid out.
  if (premier >= N) return;
  const std::int32_t X = Options.PasDeRencontre ? 1 : 0;
  EtendueLignes(r, ligne, ligne + rangsRestantsDes(l, LignesParPage) - 1);
  const auto libelles = [&](std::int32_t largeurNiveau) -> std::array<std::string, 4> {
    std::array<std::string, 4> t{LettreNiveauDesiderata(0), LettreNiveauDesiderata(1), LettreNiveauDesiderata(2),
                                 LettreNiveauDesiderata(3)};
    // With two tables side by side the level columns are too narrow for words, so letters are
    // used. A single student gets words if the first of them fits without shortening.
    if (N > 1) return t;
    std::string f = TraduireOuCle("FicImpDesiderataParentsElevesFacultative");
    AppliquerPolice(c, clBlack, StyleGras);
    if (Raccourcir(f, c, largeurNiveau, ".", r)) return t;
    return {TraduireOuCle("FicImpDesiderataParentsElevesFacultative"), TraduireOuCle("FicImpDesiderataParentsElevesSouhaitee"),
            TraduireOuCle("FicImpDesiderataProfesseurPrioritaire"), t[3]};
  };
  for (std::int32_t i = premier; i < std::min(premier + 2, N); ++i) {
    const std::uint32_t e = eleves[static_cast<std::size_t>(i)];
    TRect zone = r;
    // The page is split in halves with a gap of one row height between them. A last student
    // without neighbour stays in the left half.
    if (N > 1) {
      const std::int32_t milieu = (r.Left + r.Right) / 2;
      if (i == premier) zone.Right = milieu - h / 2;
      else zone.Left = milieu + h / 2;
    }
    const std::int32_t Wt = zone.Largeur();
    DessinerFond(c, zone, false, clWhite);
    AppliquerPolice(c, clBlack, StyleGras);
    DessinerTexteEtDescendre(c, zone, 3 * h / 2, 0, PrenomNomEleve(base, e));
    const std::uint8_t type = TypeVoeuxEleveDesiderata(base, e, R, typeFiche);
    const std::vector<TVoeuRencontreImp> voeux = VoeuxEleveDesiderata(Source, e, type);
    TypeClasse classe;
    const bool avecClasse = TAccesClasses::LireArticle(base, ClasseEleveRencontre(base, e), classe);
    const auto estPP = [&](std::uint32_t p) {
      return avecClasse && p != 0 && (classe.ProfPrincipal == p || classe.ProfPrincipal2 == p);
    };
    // Room for the main teacher box is taken only if one of this student's wishes needs it, so P
    // can differ between the two tables.
    const std::int32_t P = Options.NomProfPrinc && std::any_of(voeux.begin(), voeux.end(), [&](const TVoeuRencontreImp& v) {
                             return estPP(v.Rencontre.Professeur);
                           }) ? 1 : 0;
    const std::int32_t Q = Options.DesiderataProf ? 1 : 0;
    // The teacher column is widened by one row height for each extra box; the subject column still
    // ends at two thirds and gets narrower instead.
    const std::int32_t xProf = zone.Left + Wt / 3 + h * (P + Q), xMatiere = zone.Left + 2 * Wt / 3;
    // Keeps the level columns inside the last third. For a width of 1300, three columns of 130
    // take 390, and four of 100 take 400, both under 433.
    const std::int32_t ln = Wt / (3 * X + 10);
    // Only the horizontal sides matter here; cellule sets the top and bottom.
    const auto colonneNiveau = [&](std::int32_t v) { return TRect{xMatiere + v * ln, 0, xMatiere + (v + 1) * ln, 0}; };
    const std::int32_t y = zone.Top;
    const auto cellule = [&](TRect c0, std::int32_t haut, std::int32_t rangs) {
      c0.Top = haut;
      c0.Bottom = haut + rangs * h;
      return c0;
    };
    DessinerCellule(c, cellule({zone.Left, 0, xProf, 0}, y, 2), true, clBlack, StyleGras, clSilver, tousCotesDes,
                    DT_CENTER | DT_VCENTER, TraduireOuCle("WinConstProfesseur"));
    DessinerCellule(c, cellule({xProf, 0, xMatiere, 0}, y, 2), true, clBlack, StyleGras, clSilver, tousCotesDes,
                    DT_CENTER | DT_VCENTER, TraduireOuCle("WinConstMatiere"));
    DessinerCellule(c, cellule({xMatiere, 0, xMatiere + (3 + X) * ln, 0}, y, 1), true, clBlack, StyleGras, clSilver,
                    tousCotesDes, DT_CENTER | DT_VCENTER, TraduireOuCle("FicImpDesiderataProfesseurRencontre"));
    const auto caps = libelles(ln);
    for (std::int32_t v = 0; v < 3 + X; ++v)
      DessinerCellule(c, cellule(colonneNiveau(v), y + h, 1), true, clBlack, StyleGras,
                      CouleurVoeuRencontre(static_cast<std::uint8_t>(v), EstNoirEtBlanc()), tousCotesDes,
                      DT_CENTER | DT_VCENTER, caps[static_cast<std::size_t>(v)]);
    std::int32_t yl = y + 2 * h;
    // This line uses the one row that AjouterFiche keeps for a student without wishes.
    if (voeux.empty()) {
      DessinerCellule(c, cellule({zone.Left, 0, xMatiere + (3 + X) * ln, 0}, yl, 1), true, clBlack, StyleItalique, clWhite,
                      tousCotesDes, DT_VCENTER, TraduireOuCle("FicImpDesiderataProfesseurAucuneRencontre"));
      continue;
    }
    for (const TVoeuRencontreImp& v : voeux) {
      const TRencontreImp& m = v.Rencontre;
      // Right end of the space left for the name. Boxes are placed from right to left, each moving
      // this limit, so the name must be drawn after them.
      std::int32_t finNom = xProf;
      const auto boite = [&](std::string_view texte, const char* image) {
        const TRect b = cellule({finNom - 3 * h / 2, 0, finNom, 0}, yl, 1);
        DessinerCellule(c, b, false, clBlack, 0, clWhite, tousCotesDes, DT_CENTER | DT_VCENTER, texte);
        if (image != nullptr && Image) {
          TRect carre = b;
          CentrerCarre(carre, 0.75);
          if (const IImageImp* im = Image(image)) DessinerImage(c, carre, clWhite, false, im);
        }
        finNom = b.Left;
      };
      if (Q == 1) {
        // In black and white the teacher's wish is shown by its letter, in colour by its image. A
        // level of 3 or more leaves the box empty.
        const bool nb = EstNoirEtBlanc();
        const std::uint8_t vp = m.VoeuProfesseur;
        boite(nb && vp < 3 ? LettreNiveauDesiderata(vp) : std::string(),
              !nb && vp < 3 ? ImageVoeuRencontre(vp) : nullptr);
      }
      // The box is drawn for the other teachers too, left empty, so that the names of the table
      // end at the same place.
      if (P == 1) boite(estPP(m.Professeur) ? TraduireOuCle("FicImpDesiderataParentsElevesLegendesPP") : std::string(), nullptr);
      const bool prenom = Options.PrenomProf, initiale = Options.InitialePrenomProf;
      std::string nom = NomProfesseurRencontre(base, m.Professeur, !prenom ? 7 : initiale ? 6 : 5);
      const TRect cp = cellule({zone.Left, 0, finNom, 0}, yl, 1);
      AppliquerPolice(c, clBlack, 0);
      if (prenom && !initiale && Raccourcir(nom, c, 0, ".", cp)) nom = NomProfesseurRencontre(base, m.Professeur, 6);
      DessinerCellule(c, cp, true, clBlack, 0, clWhite, tousCotesDes, DT_VCENTER, RognerImp(nom));
      DessinerCellule(c, cellule({xProf, 0, xMatiere, 0}, yl, 1), true, clBlack, 0, clWhite, tousCotesDes, DT_VCENTER,
                      LibelleMatiereRencontre(base, m.Matiere));
      // Left blank on purpose of the form: the family fills in its wish by hand here.
      for (std::int32_t k = 0; k < 3 + X; ++k)
        DessinerCellule(c, cellule(colonneNiveau(k), yl, 1), false, clBlack, 0, clWhite, tousCotesDes, 0, "");
      yl += h;
    }
  }
}

// Writes the instruction, then gives all the remaining height of the page to the minute grid.
void TImprimableDesiderataParents::DessinerGrille(const TLigneListeRessource& l, std::int32_t ligne, TRect r,
                                                  TCanevasImp& c) {
  const std::int32_t h = r.Hauteur(), S = c.Police.Taille();
  EtendueLignes(r, ligne, ligne + rangsRestantsDes(l, LignesParPage) - 1);
  DessinerFond(c, r, false, clWhite);
  TRect z = r;
  c.Police.SetTaille(S + 1);
  AppliquerPolice(c, clBlack, StyleGras);
  TDessinImp::DessinerTexteMultiLigne(c, {z.Left, z.Top, z.Right, z.Top + 7 * h / 5}, "", " ", 0, AlignHaut, AlignGauche,
                                      l.Textes[0]);
  z.Top += 7 * h / 5;
  // The index holds the number of children in the session on this row. The note takes 3h/2, and
  // without it a gap of 3h/5 is left.
  if (l.Valeurs[DesIndice] > 1) {
    c.Police.SetTaille(S - 1);
    AppliquerPolice(c, clBlack, 0);
    TDessinImp::DessinerTexteMultiLigne(
        c, {z.Left, z.Top, z.Right, z.Top + 3 * h / 2}, "", " ", 0, AlignHaut, AlignGauche,
        TraduireOuCle("FicImpDesiderataParentsElevesIndisponibilitesPrisEnComptePourTousLesEnfants"));
    z.Top += 3 * h / 2;
  } else {
    z.Top += 3 * h / 5;
  }
  DessinerGrilleMinutesRencontre(c, z, Session);
}


// ---- What both dialogs share

void TActifsDesiderata::Recalculer(const TOptionsDesiderata& o) {
  // These flags are derived from the options and never saved. They must be computed again after
  // each change or load, or the dialog enables controls for the former state.
  Fiche = !o.ModeListe;
  // The initial depends on the first-name option of the current mode, as list and sheet each keep
  // their own.
  Initiale = o.ModeListe ? o.PrenomProfListe : o.PrenomProf;
  Enveloppe = Fiche && o.AdresseDesParents;
  Date = Fiche && o.BDateDeRetour;
  Intro = Fiche && o.BTexteIntroduction;
}

// Maps a control's value number to the boolean behind it, in the options or in the derived flags.
// For the first name and initial the address depends on the mode, so a pointer must not be kept
// across a mode change. An unknown number gives null.
bool* ValeurOptionDesiderata(TOptionsDesiderata& o, TActifsDesiderata& a, std::int32_t valeur) {
  switch (valeur) {
    case OptionModeDes: return &o.ModeListe;
    case OptionFicheDes: return &a.Fiche;
    case OptionUneListeDes: return &o.UneListe;
    // One first-name option a mode, the current mode's.
    case OptionPrenomDes: return o.ModeListe ? &o.PrenomProfListe : &o.PrenomProf;
    case OptionInitialeDes: return o.ModeListe ? &o.InitialeListe : &o.InitialePrenomProf;
    case OptionActifInitialeDes: return &a.Initiale;
    case OptionSaisieDes: return &o.SaisieIndisponibilites;
    case OptionPasDeRencontreDes: return &o.PasDeRencontre;
    case OptionNomPPDes: return &o.NomProfPrinc;
    case OptionDesiderataProfDes: return &o.DesiderataProf;
    case OptionAdresseDes: return &o.AdresseDesParents;
    case OptionEnveloppeDes: return &o.EnveloppeAFenetre;
    case OptionActifEnveloppeDes: return &a.Enveloppe;
    case OptionDateDes: return &o.BDateDeRetour;
    case OptionActifDateDes: return &a.Date;
    case OptionIntroDes: return &o.BTexteIntroduction;
    case OptionActifIntroDes: return &a.Intro;
    case OptionDureeDes: return &o.DureeRencontre;
    default: return nullptr;
  }
}

// The text returned is edited in place and lives as long as the options; null means that the value
// is not a text.
std::string* TexteOptionDesiderata(TOptionsDesiderata& o, std::int32_t valeur) {
  switch (valeur) {
    case OptionTexteIntroDes: return &o.TexteIntroduction;
    case OptionTexteFacultativeDes: return &o.TexteFacultative;
    case OptionTexteSouhaiteeDes: return &o.TexteSouhaitee;
    case OptionTextePrioritaireDes: return &o.TextePrioritaire;
    case OptionTextePasDeRencontreDes: return &o.TextePasDeRencontre;
    default: return nullptr;
  }
}

TGardeRapportDesiderata TGardeRapportDesiderata::Garder(TRapportOldListeZOK& rapport, TImprimableOldListe& imprimable) {
  const TOptionsRapport& o = rapport.Options();
  // Positional initialisation: the values must follow the order in which the structure declares
  // its fields.
  return {o.EnteteDate,
          o.EnteteNumPage,
          o.EnteteNomBase,
          o.EnteteNomEtablissement,
          rapport.GetOptionsListe().AvecTitre,
          imprimable.GetOptionsOldListe().CoefficientHauteurLigne,
          &imprimable};
}

// Puts back what Garder copied. The printable is kept as a plain pointer, so it must still exist
// at this point.
void TGardeRapportDesiderata::Rendre(TRapportOldListeZOK& rapport) const {
  TOptionsRapport& o = rapport.Options();
  o.EnteteDate = Date;
  o.EnteteNumPage = NumeroPage;
  o.EnteteNomBase = NomBase;
  o.EnteteNomEtablissement = Etablissement;
  rapport.GetOptionsListe().AvecTitre = Titre;
  if (Imprimable != nullptr) Imprimable->GetOptionsOldListe().CoefficientHauteurLigne = Coefficient;
}

// Supplies the two measures AjouterFiche needs: the row height, used to decide where the grid
// goes, and the number of introduction lines. What cannot be measured keeps its default.
TMesuresDesiderata MesuresDesiderata(TRapportOldListeZOK* rapport, const TImprimableOldListe& imprimable,
                                     std::int32_t lignesParPage, std::string_view introduction) {
  TMesuresDesiderata m;
  if (rapport != nullptr) {
    // A list row's height (font and cell margins, times the row spacing) in tenths of a
    // millimetre.
    const TConvertisseurUnitesImp& c = rapport->Convertisseur();
    const std::int32_t pixels = imprimable.GetOptionsOldListe().HauteurLigneDonnees(c);
    // An inch is 254 tenths of a millimetre: 50 pixels at 300 dots an inch give 50 x 254 / 300 =
    // 42.3. A null height or resolution leaves the default and avoids dividing by zero.
    if (pixels > 0 && c.ResolutionY() > 0) m.HauteurLigne = pixels * 254.0 / c.ResolutionY();
  } else if (lignesParPage > 0) {
    // Without a report the height is estimated by sharing the printable height between the data
    // rows and the heading rows.
    const std::int32_t enTete = std::max(imprimable.GetOptionsOldListe().NombreLignesEnTete, 0);
    m.HauteurLigne = imprimable.HauteurImprimable() * 10 / (lignesParPage + enTete);
  }
  if (rapport != nullptr) {
    const TMesureListe mesure(*rapport);
    // Counts the lines of the first 255 characters, the part that is drawn, and at least one even
    // for an empty text.
    m.LignesIntroduction = std::max(mesure.Lignes(introduction.substr(0, 255), imprimable.LargeurImprimable() / 10, true), 1);
  }
  return m;
}

// ---- The family wish print's dialog

namespace {

using TGMd = IContenuListeRessource::TGroupeMembre;
using TOMd = IContenuListeRessource::TOptionMembre;
using TGCMd = IContenuListeRessource::TGenreControleMembre;

// The options below name their group by its position here, 0 to 5, so inserting or moving a group
// means renumbering them.
constexpr TGMd groupesParents[] = {
    {"RadioGroupChoixImpression", "WinImpressionChoisissezVotreImpression", 8, 4, 255},
    {"GroupBoxOption", "WinImpressionDisposition", 273, 4, 255, true, OptionModeDes},
    {"GroupBoxCorpsFiche", "FicImpGrilleRencontreParentsElevesCorpsFiche", 8, 64, 255},
    {"GroupBoxEnteteFiche", "FicImpGrilleRencontreParentsElevesEnteteFiche", 273, 64, 255, true, OptionFicheDes},
    {"GroupBoxTexteIntroduction", "FicImpDesiderataParentsElevesTexteIntoduction", 8, 198, 520, false, OptionFicheDes,
     true},
    {"GroupBoxLegende", "FicImpDesiderataParentsElevesLegende", 8, 244, 520, false, OptionFicheDes, true}};
// Entry 1 must stay the check box for separate lists, because optionsResponsables replaces it by
// position.
constexpr TOMd optionsParents[] = {
    {TGCMd::Radios, "RadioButtonDesiderata", "FicImpDesiderataParentsElevesListeDesDesiderata", 0, 12, 18, 230,
     OptionModeDes, -1, "RadioButtonFicheRenseignement", "FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir",
     false, 18, 0, true},
    {TGCMd::Case, "CheckBoxUneListeParEleve", "FicImpDesiderataParentsElevesUneListeParEleve", 1, 12, 18, 230,
     OptionUneListeDes, OptionModeDes},
    {TGCMd::Case, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf", 2, 12, 16, 235,
     OptionPrenomDes},
    {TGCMd::Case, "BVSkinCheckBoxInitialePrenomProf", "FicImpDesiderataParentsElevesQueInitialePrenomProf", 2, 28, 34,
     219, OptionInitialeDes, OptionActifInitialeDes},
    {TGCMd::Case, "CheckBoxSaisieIndisponibilites", "FicImpDesiderataParentsElevesAutorisationSaisie", 2, 12, 52, 235,
     OptionSaisieDes, OptionFicheDes},
    {TGCMd::Case, "CheckBoxPasDeRencontre", "FicImpDesiderataParentsElevesPasDeRencontre", 2, 12, 70, 235,
     OptionPasDeRencontreDes, OptionFicheDes},
    {TGCMd::Case, "CheckBoxNomProfPrincipal", "FicImpDesiderataParentsElevesImprimerProfPrincipal", 2, 12, 88, 235,
     OptionNomPPDes, OptionFicheDes},
    {TGCMd::Case, "CheckBoxDesiderataProf", "FicImpDesiderataParentsElevesDesiderataProf", 2, 12, 106, 235,
     OptionDesiderataProfDes, OptionFicheDes},
    {TGCMd::Case, "CheckBoxAdresseDesParents", "FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents", 3, 12, 18,
     235, OptionAdresseDes, OptionFicheDes},
    {TGCMd::Case, "CheckBoxEnveloppeAFenetre", "FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre", 3, 28, 38, 219,
     OptionEnveloppeDes, OptionActifEnveloppeDes},
    {TGCMd::Case, "CheckBoxDateDeRetour", "FicImpDesiderataParentsElevesInformerDateDeRetour", 3, 12, 58, 235,
     OptionDateDes, OptionFicheDes},
    {TGCMd::Date, "DateRetourPicker", nullptr, 3, 28, 78, 110, OptionValeurDateDes, OptionActifDateDes, nullptr, nullptr,
     false, 20},
    {TGCMd::Case, "CheckBoxTexteIntroduction", "FicImpGrilleRencontreParentsElevesTexteIntroduction", 4, 12, 18, 200,
     OptionIntroDes, OptionFicheDes},
    {TGCMd::Texte, "MemoTexteIntroduction", nullptr, 4, 218, 16, 292, OptionTexteIntroDes, OptionActifIntroDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMd::Libelle, "LabelFacultative", "FicImpDesiderataProfesseurLegendesFac", 5, 12, 20, 92},
    {TGCMd::Texte, "MemoFacultative", nullptr, 5, 106, 18, 150, OptionTexteFacultativeDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMd::Libelle, "LabelSouhaitee", "FicImpDesiderataProfesseurLegendesSouh", 5, 262, 20, 92},
    {TGCMd::Texte, "MemoSouhaitee", nullptr, 5, 356, 18, 150, OptionTexteSouhaiteeDes, OptionFicheDes, nullptr, nullptr,
     false, 20, 255},
    {TGCMd::Libelle, "LabelPrioritaire", "FicImpDesiderataProfesseurLegendesPrio", 5, 12, 44, 92},
    {TGCMd::Texte, "MemoPrioritaire", nullptr, 5, 106, 42, 150, OptionTextePrioritaireDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255},
    {TGCMd::Libelle, "LabelPasDeRencontre", "FicImpDesiderataProfesseurLegendesPasDeRencontre", 5, 262, 44, 92},
    {TGCMd::Texte, "MemoPasDeRencontre", nullptr, 5, 356, 42, 150, OptionTextePasDeRencontreDes, OptionFicheDes, nullptr,
     nullptr, false, 20, 255}};

// The guardians display's caption of the option of one list each.
constexpr TOMd optionUneListeResponsable{TGCMd::Case, "CheckBoxUneListeParEleve", "Une liste par responsable", 1, 12,
                                         18, 230, OptionUneListeDes, OptionModeDes};

std::array<TOMd, std::size(optionsParents)> optionsResponsables() {
  std::array<TOMd, std::size(optionsParents)> o{};
  std::copy(std::begin(optionsParents), std::end(optionsParents), o.begin());
  o[1] = optionUneListeResponsable;
  return o;
}
// Kept for the whole run of the program, since OptionsMembre hands out a span over it.
const std::array<TOMd, std::size(optionsParents)> optionsParentsResponsables = optionsResponsables();

}  // namespace

const TDeclarationListeRessource DeclarationDesiderataParentsEleves{
    "TFicheImpDesiderataParentsEleves",
    0,
    0,
    "FicImpDesiderataParentsElevesListeDesDesiderata",
    "FicImpDesiderataParentsElevesImpressionDesiderataResponsables",
    553,
    573,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuDesiderataParentsElevesImp::TContenuDesiderataParentsElevesImp(TNetBase* base, IRencontresImp* rencontres,
                                                                       IFenetresRencontresImp* fenetres,
                                                                       std::int32_t genre)
    : TContenuMembreListe(base, groupesParents, optionsParents), Rencontres(rencontres), Fenetres(fenetres),
      Genre(genre == GenreRencontreEleves ? GenreRencontreEleves : GenreRencontreResponsables) {
  // Without a database the three dates keep their initial values.
  if (base != nullptr) {
    TDonneesFicheRenseignementBase annee(base);
    Aujourdhui = annee.Aujourdhui();
    DebutAnnee = annee.PremierJourAnnee;
    FinAnnee = annee.DernierJourAnnee;
  }
  // Starts from default options so the dialog is usable before LireOptions is called; the derived
  // flags must follow at once.
  Options = LireOptionsDesiderata(nullptr, false, 0, 0);
  Actifs.Recalculer(Options);
}

std::span<const IContenuListeRessource::TOptionMembre> TContenuDesiderataParentsElevesImp::OptionsMembre() const {
  if (Genre == GenreRencontreEleves) return optionsParents;
  return optionsParentsResponsables;
}

std::array<std::uint32_t, 3> TContenuDesiderataParentsElevesImp::Comptes() {
  if (Rencontres == nullptr) return {0, 0, 0};
  // Negative counts are brought to 0 before the conversion, which would otherwise turn them into
  // huge unsigned numbers.
  const auto c = TListeRessourcesRencontreImp::CompterRessources(*Rencontres, Genre);
  // The choice of all is not offered.
  return {static_cast<std::uint32_t>(std::max(c[0][0], 0)), static_cast<std::uint32_t>(std::max(c[1][0], 0)), 0};
}

std::string TContenuDesiderataParentsElevesImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  // Judged on the second count, that of all the resources offered, not on the selection. An empty
  // text means that printing may go on.
  const bool rien = Rencontres == nullptr || Fenetres == nullptr || Comptes()[1] == 0;
  return rien ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

bool* TContenuDesiderataParentsElevesImp::ValeurOption(std::int32_t valeur) {
  return ValeurOptionDesiderata(Options, Actifs, valeur);
}

void TContenuDesiderataParentsElevesImp::OptionChangee(std::int32_t) { Actifs.Recalculer(Options); }

IContenuListeRessource::TDateMembre TContenuDesiderataParentsElevesImp::DateMembre(std::int32_t valeur) {
  if (valeur != OptionValeurDateDes) return {};
  return {Options.DateRetour, 0, 0};
}

void TContenuDesiderataParentsElevesImp::ChoisirDateMembre(std::int32_t valeur, double date) {
  // A date of zero or less is ignored and the former return date stays.
  if (valeur == OptionValeurDateDes && date > 0) Options.DateRetour = date;
}

std::string* TContenuDesiderataParentsElevesImp::TexteMembre(std::int32_t valeur) {
  return TexteOptionDesiderata(Options, valeur);
}

void TContenuDesiderataParentsElevesImp::LireOptions(const TProprietes* sac) {
  Options = LireOptionsDesiderata(sac, false, Aujourdhui, FinAnnee);
  Actifs.Recalculer(Options);
}

void TContenuDesiderataParentsElevesImp::EcrireOptions(TProprietes& sac) {
  // The introduction is reduced to a single line in the options themselves, so the dialog's text
  // changes along with the saved one.
  Options.TexteIntroduction = TexteUneLigneDesiderata(Options.TexteIntroduction);
  EcrireOptionsDesiderata(sac, Options, false);
}

// Saves the report's settings, then adapts them to a sheet. ApresImpression must follow to put
// them back, as the report is shared beyond this run.
void TContenuDesiderataParentsElevesImp::PreparerDemande(TDemandeListeRessource&) {
  if (Rapport == nullptr || Imprimable == nullptr) return;
  Gardes = TGardeRapportDesiderata::Garder(*Rapport, *Imprimable);
  TOptionsRapport& o = Rapport->Options();
  if (!Options.ModeListe) {
    // A sheet writes its own heading: no page header, no title; its rows without spacing.
    o.EnteteDate = o.EnteteNumPage = o.EnteteNomBase = o.EnteteNomEtablissement = false;
    Rapport->GetOptionsListe().AvecTitre = false;
    Imprimable->GetOptionsOldListe().CoefficientHauteurLigne = 1.0;
    // The envelope applies only when the address is printed and the orientation is 0, which Lignes
    // treats as portrait. The same three conditions choose the header's height in AjouterFiche.
    Imprimable->Enveloppe = o.Orientation == 0 && Options.EnveloppeAFenetre && Options.AdresseDesParents;
    if (Imprimable->Enveloppe) Marges = std::make_unique<TPorteeMargesEnveloppe>(*Rapport);
  } else {
    Imprimable->Enveloppe = false;
  }
}

void TContenuDesiderataParentsElevesImp::ApresImpression() {
  // Undone in reverse order: the envelope margins, set last, are released before the saved
  // settings are restored.
  Marges.reset();
  if (Rapport != nullptr && Gardes) Gardes->Rendre(*Rapport);
  // Emptying the copy makes a second call harmless to settings changed since.
  Gardes.reset();
}

std::vector<TLigneListeRessource> TContenuDesiderataParentsElevesImp::LignesListe(std::int32_t choix) {
  if (Imprimable == nullptr || Rencontres == nullptr || Fenetres == nullptr) return {};
  TTableRessourcesImp table(16);
  // A choice above 1 is brought back to 1, as the dialog offers only two.
  TListeRessourcesRencontreImp::AjouterRessources(*Rencontres, std::min(choix, 1), Genre, table);
  std::vector<std::uint32_t> ressources;
  for (std::int32_t i = 0; i < table.Nombre(); ++i) ressources.push_back(table.GetNumero(i));
  // A run writing one document per resource puts each list on its own pages; the saved option
  // keeps its value.
  const bool uneListe = Options.UneListe || (Options.ModeListe && Imprimable->EstUnDocumentParRessource());
  return Lignes(ressources, Imprimable->LignesParPage, uneListe);
}

// Builds the rows of a run and hands the printable what it needs to draw them. It also works
// without a printable, with default measures.
std::vector<TLigneListeRessource> TContenuDesiderataParentsElevesImp::Lignes(const std::vector<std::uint32_t>& ressources,
                                                                             std::int32_t lignesParPage, bool uneListe) {
  if (ressources.empty() || Rencontres == nullptr || Fenetres == nullptr) return {};
  // Works on a copy, so that forcing separate lists for this run does not alter the option that
  // gets saved.
  TOptionsDesiderata o = Options;
  o.UneListe = uneListe;
  const TSourceDesiderataParents source{Base, Rencontres, Fenetres, Genre};
  TPagesDesiderataParents pages(source, o, lignesParPage);
  const TSessionRencontreImp session =
      Rencontres->Session(Rencontres->SessionCourante()).value_or(TSessionRencontreImp{});
  if (Imprimable != nullptr) {
    // The measures must be set before the rows are built: AjouterFiche reads them to size the
    // header and place the grid.
    const TMesuresDesiderata m = MesuresDesiderata(Rapport, *Imprimable, lignesParPage, o.TexteIntroduction);
    pages.LignesIntroduction = m.LignesIntroduction;
    pages.HauteurLigne = m.HauteurLigne;
    pages.Portrait = Rapport == nullptr || Rapport->Options().Orientation == 0;
  }
  if (Genre == GenreRencontreEleves) pages.ImprimerParEleves(ressources);
  else pages.ImprimerParResponsables(ressources);
  if (Imprimable != nullptr) {
    // The printable gets the very source and options used for the rows. With others it would read
    // different students or wishes, and the stored indexes and reserved heights would no longer
    // fit.
    Imprimable->Source = source;
    Imprimable->Options = o;
    Imprimable->Session = session;
    // Decided by the Imprimer methods, so they can only be copied after them.
    Imprimable->ColonneEleve = pages.ColonneEleve;
    Imprimable->ColonneResponsables = pages.ColonneResponsables;
    Imprimable->Aujourdhui = Aujourdhui;
    Imprimable->DebutAnnee = DebutAnnee;
    Imprimable->FinAnnee = FinAnnee;
    Imprimable->Etablissement = Rapport != nullptr ? Rapport->Options().TexteEtablissement : std::string();
  }
  ColonneEleve = pages.ColonneEleve;
  ColonneResponsables = pages.ColonneResponsables;
  // Moves the rows out of the paginator, so everything else needed from it has been read above.
  return pages.Lignes();
}

}  // namespace brevanor
