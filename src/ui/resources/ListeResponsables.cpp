/*
 * Carries out what the user does in a guardian list and paints its cells. An edit reads the
 * guardian, lets the column's description pick the editor and runs that description's order, but
 * only marks the list for sorting. ValiderEditionListeResponsables does the sort, so it has to
 * follow the edit. Deletion and extraction hand the work to the model and then refresh the
 * displays. The painters are closures over copied pointers, so the base, the content and the
 * context must outlive the columns.
 */
#include "ui/resources/ListeResponsables.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/Responsables.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

constexpr std::uint32_t lrCiviliteDefinie = 2;  // civility numbers below it stand for none

// The text without its blanks at both ends.
std::string lrRogner(const std::string& texte) {
  // Just these four characters count as blanks, so a non-breaking space stays in the text.
  const auto blanc = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && blanc(static_cast<unsigned char>(texte[debut]))) ++debut;
  while (fin > debut && blanc(static_cast<unsigned char>(texte[fin - 1]))) --fin;
  // For "  Ab " the bounds stop at 2 and 4, which gives "Ab"; in a text of blanks alone they meet
  // and the result is empty.
  return texte.substr(debut, fin - debut);
}

void lrAvis(const std::string& texte, const std::string& titre = {}) {
  TQuestionAction q;
  q.Titre = titre;
  q.Texte = texte;
  q.Toujours = true;
  MontrerAvisAction(q, true);
}

// The column's order with the value in the row record; the refresh and the pending re-sort
// after a change, the beep and the notice after a refused change of a name key.
bool lrAppliquer(IServicesListeResponsables& s, TEtatTriResponsables& etat, TLigneColonnesResponsables& l,
                 std::int32_t colonne) {
  const TDescriptionColonneResponsable& d = DescriptionColonne(DescriptionsColonnesResponsables, colonne);
  // A column without an order answers like a refusal, but with no beep or notice.
  if (d.Appliquer == nullptr) return false;
  if (!d.Appliquer(l)) {
    // The notice speaks of a name already in the list, so it is kept for the columns of the name
    // key; other refusals return silently.
    if (ColonneCleNomResponsable(colonne)) {
      s.Bip();
      lrAvis(TraduireOuCle("FicRessoNomDejaDansListe"));
    }
    return false;
  }
  s.ActualiserAffichages(1, 0, 1, 0);
  // Only a flag is set, because sorting now would move the rows while the edit is still under way.
  // Columns numbered after the e-mail never set it, even when the list is sorted on one of them.
  if (colonne >= ColonneResponsableCivilite && colonne <= ColonneResponsableEmail &&
      (colonne == etat.ColonneTri1 || colonne == etat.ColonneTri2))
    etat.TriAFaire = true;
  return true;
}

}  // namespace

bool ModifierCelluleResponsable(IServicesListeResponsables& s, TEtatTriResponsables& etat, TNetBase* base,
                                std::uint32_t responsable, std::int32_t colonne) {
  // A guardian missing from the base ends the edit before an editor opens. This copy also keeps
  // the civility from before the change, which the return value needs once the order has run.
  TypeResponsable a;
  if (!TAccesResponsables::LireArticle(base, responsable, a)) return false;
  const TDescriptionColonneResponsable& d = DescriptionColonne(DescriptionsColonnesResponsables, colonne);
  TLigneColonnesResponsables l{base, responsable};
  switch (d.Edition) {
    case EditionTexte: {
      std::string texte;
      if (!s.EditerTexte(colonne, TexteColonne(d, l), d.LongueurMax, texte)) return false;
      // Trimmed before the order runs, so a text of blanks alone reaches it as an empty one.
      l.ValeurSaisie = lrRogner(texte);
      lrAppliquer(s, etat, l, colonne);
      // The order's outcome is dropped on purpose of the return value: a text edit never sends the
      // editor to the next row.
      return false;
    }
    case EditionChoixListe: {
      bool choisi = false;
      if (colonne == ColonneResponsableCivilite) {
        choisi = s.ChoisirCivilite(l.ValeurChoisie);
      } else if (IEditeurListeReference* e = s.EditeurListeReference(); e != nullptr) {
        // Columns other than the civility and the city are taken as the country here, so a new
        // column edited this way needs its own case. A choice of 0 counts as nothing chosen.
        choisi = e->Editer(colonne == ColonneResponsableVille ? "FicLstEditionVille" : "FicLstEditionPays",
                           l.ValeurChoisie) &&
                 l.ValeurChoisie != 0;
      }
      if (!choisi) return false;
      const bool fait = lrAppliquer(s, etat, l, colonne);
      // The civility tested is the old one: going from 0 to 3 moves on to the next row, while
      // correcting 2 to 3 stays on the same one.
      return fait && colonne == ColonneResponsableCivilite && a.Civilite < lrCiviliteDefinie;
    }
    case EditionCoche:
      // A flag has no editor, so the order gets a row with only the base and the guardian filled
      // in.
      lrAppliquer(s, etat, l, colonne);
      return false;
    default:
      return false;
  }
}

void ValiderEditionListeResponsables(IServicesListeResponsables& s, TEtatTriResponsables& etat) {
  if (etat.TriAFaire) {
    s.TrierListe();
    // Cleared here too, since the default TrierListe does nothing and the mark would otherwise
    // call for a sort after the next edit as well.
    etat.TriAFaire = false;
  }
  if (s.AffichageListeResponsables()) s.ActualiserAffichageCourant();
}

void SupprimerSelectionResponsables(IServicesListeResponsables& s, TNetBase* base) {
  std::vector<std::uint32_t> numeros = s.SelectionListe();
  const std::string refus;  // no guardian is refused before asking
  bool confirme = false;
  if (numeros.empty()) {
    if (!refus.empty()) lrAvis(refus, TraduireOuCle("WinAffResponsableSuppressionImpossible"));
  } else {
    std::string question;
    if (numeros.size() == 1) {
      question = Formater(TraduireOuCle("WinAffResponsableConfirmationSuppressionUnResponsable_S"),
                          {CivilitePrenomsNomResponsable(base, numeros.front())});
    } else if (refus.empty()) {
      question = Formater(TraduireOuCle("WinAffResponsableConfirmationSuppressionPlusieursResponsables_D"),
                          {static_cast<std::int64_t>(numeros.size())});
    } else {
      question = refus + "\n" +
                 Formater(TraduireOuCle("WinAffResponsableConfirmationSuppressionAutresResponsables_D"),
                          {static_cast<std::int64_t>(numeros.size())});
    }
    TQuestionAction q;
    q.Texte = question;
    q.Demander = true;
    q.Toujours = true;
    confirme = PoserQuestionAction(q, true);
  }
  // An empty selection or a declined question leaves confirme false, and only the two refreshes at
  // the end run.
  if (confirme) {
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : numeros) (void)tableau->Ajouter(n);
    TResultatParCode* r = nullptr;
    // Full success empties the list and so skips the failure report. Otherwise, if 3 of 5
    // guardians were deleted, the 2 left are selected again and counted in the notice.
    if (SupprimerTableauDeResponsables(base, tableau.get(), &r)) numeros.clear();
    // The result object is not read, but it is released here whether the order succeeded or
    // failed.
    Liberer(r);
    // What the order left in the base stays selected and is told.
    std::erase_if(numeros, [&](std::uint32_t n) { return !TAccesResponsables::Existe(base, n); });
    if (!numeros.empty()) {
      s.SelectionnerResponsables(numeros);
      lrAvis(numeros.size() == 1
                 ? Formater(TraduireOuCle("WinAffResponsableErreurSuppressionUnResponsable_S"),
                            {CivilitePrenomsNomResponsable(base, numeros.front())})
                 : Formater(TraduireOuCle("WinAffResponsableErreurSuppressionPlusieursResponsables_D"),
                            {static_cast<std::int64_t>(numeros.size())}));
    }
  }
  s.ActualiserAffichages(1, 1, 0, 0);
  s.ActualiserListe();
}

void ExtraireResponsablesListe(IServicesListeResponsables& s, TNetBase* base, std::uint8_t mode) {
  TGenreListeResponsables genre(base, &s);
  // When the extraction answers false, the class filter keeps its value and no display is
  // refreshed.
  if (!ExtraireResponsables(genre, mode)) return;
  if (mode == 0) s.ViderFiltreClasse();
  s.ActualiserAffichages(1, 1, 1, 0);
}

// ---- Painters

void DessinerCelluleResponsable(TZoKCustomList* liste, TLigneColonnesResponsables& ligne, std::int32_t colonne,
                                TListZoKDrawState etat, TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  const TValeurCelluleResponsable v = ValeurColonneResponsable(ligne, colonne);
  // The background comes first, as it would cover a text drawn before it.
  if (v.LectureSeule) FondSkinCellule(liste, etat);
  DessinerTexteColonne(liste, rect, v.Texte, v.Alignement);
  if ((colonne == ColonneResponsableAvecSMS || colonne == ColonneResponsableAdressePrivee) && v.Nombre != 0) {
    const QImage coche = ImageParNom("CocheVerte");
    if (coche.isNull()) return;
    // The centring below counts on 16 pixels, so another size is scaled first; in a cell 92 wide
    // the tick then starts 38 pixels from the left.
    const QImage image = coche.width() != 16 || coche.height() != 16 ? coche.scaled(16, 16) : coche;
    liste->Canevas()->drawImage(rect.Left + (rect.Largeur() - 16) / 2, rect.Top + (rect.Hauteur() - 16) / 2, image);
  }
}

TPeintreCellule TPeintresColonnesResponsables::PeintreCellule(std::int32_t colonne) const {
  // The closure holds its own copy of the record, so the caller's record may go away once the
  // columns are made.
  const TPeintresColonnesResponsables peintres = *this;
  return [peintres, colonne](TZoKCustomList* liste, int, int rang, TListZoKDrawState etat, TRect& rect) {
    if (peintres.Contenu == nullptr || rang < peintres.LignesFixes) return;
    // Content positions start at 1 below the fixed rows: with two of them, grid row 2 is position
    // 1 and grid row 5 is position 4.
    TLigneColonnesResponsables l{peintres.Base,
                                 peintres.Contenu->RessourceALaPosition(
                                     static_cast<std::uint32_t>(rang - peintres.LignesFixes + 1))};
    l.Sources = peintres.Contenu->Sources;
    // The content may still name a guardian just deleted; its row is then left unpainted.
    if (!TAccesResponsables::Existe(peintres.Base, l.Responsable)) return;
    DessinerCelluleResponsable(liste, l, colonne, etat, rect);
  };
}

TPeintreCellule TPeintresColonnesResponsables::PeintreTitre() const {
  // Copied out so that the closure does not depend on this record; a null context leaves the title
  // cells undrawn.
  IContextePeintresListes* contexte = Contexte;
  return [contexte](TZoKCustomList* liste, int colonne, int rang, TListZoKDrawState, TRect& rect) {
    if (contexte != nullptr) DessinerTitreColonneListe(*contexte, liste, ListeResponsables, colonne, rang, rect);
  };
}

void AjouterColonnesResponsables(TBVSkinListe& liste, const TPeintresColonnesResponsables& peintres,
                                 const TRappelEdition& rappel) {
  constexpr int largeur = 92;
  // Clearing first lets a second call rebuild the columns instead of doubling them.
  liste.SupprimerColonnes();
  const TPeintreCellule titre = peintres.PeintreTitre();
  for (std::int32_t c = ColonneResponsableCivilite; c < static_cast<std::int32_t>(NombreColonnesResponsables); ++c) {
    const std::string bulle =
        c == ColonneResponsableAdressePrivee ? TraduireOuCle("WinAffResponsableExportSCONET") : std::string();
    liste.AjouterColonne(ColonnesResponsables[static_cast<std::size_t>(c)], largeur, bulle, rappel,
                         peintres.PeintreCellule(c), {}, titre);
  }
  liste.SetNombreTris(2);
  liste.SetLibelleTri(1, TraduireOuCle("WinConstTri1"));
  liste.SetLibelleTri(2, TraduireOuCle("WinConstTri2"));
}

void InscrireConversionsListeResponsables() {
  TypeInfosListe& responsables = SelectionsParGenre()[GenreSelectionResponsables];
  responsables.ElementDeRessource = RessourceVersElementResponsable;
  responsables.RessourceDElement = ElementVersRessourceResponsable;
}

}  // namespace brevanor
