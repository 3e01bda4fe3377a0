/*
 * Shows the current session's meetings for the people selected in the application, and turns
 * clicks on the list into edits of wishes, length or subject. Entrer reads the display genre and
 * calls Actualiser, which first chooses the layout and builds the columns, then loads the rows
 * through Remplir or shows a message instead. Edits go through Edition, and Remplir then reads the
 * rows again so that the list shows what is stored. The meeting selection lives in the base's
 * shared context: Remplir restores it into the list, and LignesChoisies and ToutSelectionner write
 * it back. Painting, hints and clicks all turn a list row into a rank in LignesSouhaits by
 * subtracting PremiereLigne.
 */
#include "meetings/ui/meetings/DesideratasRencontreFiche.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/ListeRencontres.h"
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "model/meetings/Rencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/Images.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {

constexpr const char* fdrClasse = "TFicheAffDesideratasRencontre";
constexpr int fdrHauteurLigne = 18;
QString fdrTexte(const std::string& t) { return QString::fromStdString(t); }

// The two-choice question of the kit: 2 the first choice, 1 the second, 0 No.
std::uint8_t fdrChoisirPortee(const std::string& question, const std::string& premier, const std::string& second) {
  // The same array carries the initial state in and the user's answer out: the first choice starts
  // ticked, and its Coche is read again after the dialog closes.
  TypeTableauCheckBox choix{};
  choix[0].Texte = fdrTexte(premier), choix[0].Coche = true;
  choix[1].Texte = fdrTexte(second), choix[1].Coche = false;
  // Any answer other than Yes, closing the dialog included, gives 0, which the caller takes as
  // giving up the entry.
  if (AfficherMessageNRadioButton(QString(), fdrTexte(question), choix, 2, true, MDBYes | MDBNo, 1) != mrYes) return 0;
  return choix[0].Coche ? 2 : 1;
}

}  // namespace

// The labels, the list and the button are children of Panneau and not of the form, so they follow
// the panel when it is placed under another parent.
TFicheAffDesideratasRencontre::TFicheAffDesideratasRencontre(TNetBase* base, IServicesRencontres* services,
                                                             QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), LabelTitre(new TBVLabel(Panneau)),
      LabelMessage(new TBVLabel(Panneau)), ListeDesiderata(new TBVSkinListe(Panneau)),
      LabelProfPrincipal(new TBVLabel(Panneau)), BtnAjouterRencontre(new TBVbsSkinButton(Panneau)), Base(base),
      Services(services) {
  LabelProfPrincipal->hide();
  // Services points either to the caller's object, which must outlive this form, or to the kit
  // made here and owned by ServicesKit. It must be settled before Edition is built, since Edition
  // receives the pointer.
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  Edition = std::make_unique<TEditionRencontres>(Base, Services);
  ChoisirPortee = fdrChoisirPortee;
  // This default editor opens on ColonneCliquee, which the mouse handler sets just before it calls
  // CliquerCellule. The member is a replaceable function, so the editing path can run without the
  // in-place editor.
  EditerDuree = [this](int ligne, QString& texte) {
    TypeToucheDeValidation touche = tvAucune;
    return EditerCelluleTexte(ListeDesiderata->ListeInterne(), 6, ColonneCliquee, ligne, 2, true, true, ToucheRetour,
                              touche, texte);
  };
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  MettreEnFormeTitreEtMessage(LabelTitre, LabelMessage);
  BtnAjouterRencontre->SetCaption(fdrTexte(TraduireOuCle("FicAffDesideratasRencontreCreerNouvelle")));
  // The new meeting is made for the people selected in the genre shown, and the page is rebuilt
  // only when the creation reports success.
  BtnAjouterRencontre->OnClick = [this](QWidget*) {
    const std::uint8_t genre = GenreAffichage;
    if (Edition->CreerNouvelleRencontre(genre, Services->ElementsSelectionnesGenre(genre))) Actualiser(0);
  };
  TBVSkinListe& l = *ListeDesiderata;
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(fdrHauteurLigne);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { LignesChoisies(); };
  // The selected meetings deleted by the commands, outside consultation.
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return !Services->Consultation(); };
  // Consultation is tested here as well as in the request handler, so no deletion is sent even if
  // this handler is reached by another path.
  l.SurSuppression = [this](QWidget*) {
    if (!Services->Consultation() && Edition->Supprimer(RencontresSelectionnees())) Actualiser(0);
  };
  // A sort chosen on a title: kept for the layout, the rows sorted again.
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    // The sort is stored per layout side, outside the form, so another page with the same layout
    // picks it up when it next builds its columns. Nothing is refilled after Sortir or when no row
    // is loaded.
    ColonneTriSouhaits(DispositionCourante.Professeur) = ListeDesiderata->GetColonneTri(1);
    if (Entre && LignesSouhaits.Nombre() != 0) Remplir();
  };
  // The rows dragged out carry the first selected meeting's teacher and guardians.
  l.SurAccederInfoFantome = [this](QWidget*, int, int) {
    return fdrTexte(TexteFantomeRencontre(Base, RencontresSelectionnees()));
  };
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& colonne, int&) -> QString {
    // The rank is negative on the fixed rows. With three fixed rows, list row 2 gives -1 and list
    // row 5 gives rank 2.
    const int rang = ligne - PremiereLigne();
    if (!Entre) return {};
    // The titles and the quick-entry row explain their column.
    if (rang < 0) return fdrTexte(HintTitreSouhaits(colonne));
    if (static_cast<std::size_t>(rang) >= LignesSouhaits.Nombre()) return {};
    return fdrTexte(HintCelluleSouhaits(Base, LignesSouhaits.Ligne(static_cast<std::size_t>(rang)), colonne));
  };
  l.OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    if (b != Qt::LeftButton) return;
    // The list gives the row and a column index, but the actions are chosen by column name, so the
    // name is found from the x position. The interval is half open: a column at 100 with a width
    // of 40 takes 100 to 139, and 140 belongs to the next one.
    const TListCoord c = ListeDesiderata->CelluleAuPoint(x, y, ListeDesiderata->CalculerInfosDessin());
    ColonneCliquee = c.X;
    for (const std::string& nom : Colonnes()) {
      const int gauche = ListeDesiderata->XColonneNommee(nom);
      if (x >= gauche && x < gauche + ListeDesiderata->ListeInterne()->GetLargeurColonneNommee(nom)) {
        // The loop ends right after the call, so one click triggers one action at most.
        CliquerCellule(nom, c.Y);
        return;
      }
    }
  };
  resize(700, 500);
}

// Defined here because the header only forward declares the types held by the two unique_ptr
// members, and deleting them needs the full types. Members are destroyed in reverse order of
// declaration, so Edition goes before the ServicesKit it may use.
TFicheAffDesideratasRencontre::~TFicheAffDesideratasRencontre() = default;

// The panel is handed out rather than the form itself, so a host can embed it alone; resizeEvent
// allows for that.
QWidget* TFicheAffDesideratasRencontre::ControlePrincipal() { return Panneau; }

// The names are copied into strings of their own, so callers may keep them after the layout
// changes. The result depends on DispositionCourante, which DefinirColonnes must have set for the
// current selection.
std::vector<std::string> TFicheAffDesideratasRencontre::Colonnes() const {
  std::vector<std::string> c;
  for (const std::string_view n : ColonnesSouhaitsRencontre(DispositionCourante)) c.emplace_back(n);
  return c;
}

// Gives 2 in consultation and 3 otherwise, as set by DefinirColonnes. Row computations must use it
// rather than a constant, because the quick-entry row is not always there.
int TFicheAffDesideratasRencontre::PremiereLigne() const { return ListeDesiderata->FixedRows(); }

void TFicheAffDesideratasRencontre::Entrer() {
  // Must be set before Actualiser, which returns at once while it is false.
  Entre = true;
  GenreAffichage = Services->GenreAffichageCourant();
  Actualiser(0);
}

void TFicheAffDesideratasRencontre::Sortir() {
  // With the flag down and the rows emptied, a late paint, hint or refresh finds nothing to show
  // and returns early.
  Entre = false;
  LignesSouhaits.Vider();
}

// The people whose meetings are shown. For students these are their guardians, filtered by the
// context's option, so the result can be empty although students are selected.
std::vector<std::uint32_t> TFicheAffDesideratasRencontre::Ressources() const {
  // A genre outside the table falls back to entry 0 instead of reading past the end. The selection
  // itself is numbered from 1.
  const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichage < NombreGenresAffichage ? GenreAffichage : 0].Selection;
  std::vector<std::uint32_t> selection;
  for (std::int32_t i = 1; i <= s.Nombre(); ++i) selection.push_back(s.Element(i));
  if (GenreAffichage == GenreElevesRencontre)
    return ResponsablesElevesSelonOption(Base, selection, ContexteRencontres(Base).OptionResponsablesRencontre);
  return selection;
}

std::string TFicheAffDesideratasRencontre::TexteSansSelection() const {
  // The missing session comes first because it explains the empty page whatever is selected. For
  // students, an empty selection is then told apart from selected students who yield no guardian.
  if (AucuneSessionRencontreUtilisable(Base)) return MessageAucuneSessionRencontre(Base);
  if (GenreAffichage == GenreElevesRencontre) {
    if (SelectionsParGenre()[GenreElevesRencontre].Selection.Nombre() == 0)
      return TraduireOuCle("FicAffOngletResponsableDesideratasRencontreSansSelec3");
    return TexteElevesSansResponsable(Base, SessionRencontreCourante(Base),
                                      ContexteRencontres(Base).ClasseRencontreCourante);
  }
  if (GenreAffichage == GenreProfesseursRencontre) return TraduireOuCle("FicAffRencontreProfesseurSansSelecDes");
  if (GenreAffichage == GenreResponsablesRencontre) return TraduireOuCle("FicAffRencontreResponsableSansSelecDes");
  return {};
}

void TFicheAffDesideratasRencontre::DefinirColonnes() {
  const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichage < NombreGenresAffichage ? GenreAffichage : 0].Selection;
  // The layout comes first: Colonnes, the widths and the remembered sort below all read it.
  DispositionCourante = DispositionSouhaitsRencontre(GenreAffichage, static_cast<std::size_t>(s.Nombre()));
  TBVSkinListe& l = *ListeDesiderata;
  // Hidden while its columns are removed and added again, so that no half-built list is displayed.
  l.hide();
  l.SupprimerColonnes();
  const bool consultation = Services->Consultation();
  // Two title rows, then the quick-entry row outside consultation.
  l.SetFixedRows(consultation ? 2 : 3);
  l.SetZoKOptions(consultation ? TZoKOptions{AvecMultiSelec} : static_cast<TZoKOptions>(AvecMultiSelec | AvecSuppression));
  // The painting functions run long after this loop, so each one keeps its own copy of the column
  // name.
  for (const std::string& nom : Colonnes())
    l.AjouterColonne(
        nom, LargeurColonneSouhaits(nom, DispositionCourante, Taille), {}, {},
        [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreCellule(nom, r, rect); }, {},
        [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { PeindreTitre(nom, r, rect); });
  if (const std::string& tri = ColonneTriSouhaits(DispositionCourante.Professeur); !tri.empty()) l.SetColonneTri(1, tri);
  l.show();
}

void TFicheAffDesideratasRencontre::PeindreTitre(const std::string& colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeDesiderata;
  QPainter* p = l.ListeInterne() != nullptr ? l.ListeInterne()->Canevas() : nullptr;
  if (p == nullptr) return;
  // The last fixed row. TitreSouhaits needs it to tell the quick-entry row from the titles.
  const int derniere = PremiereLigne() - 1;
  const std::int32_t niveau = NiveauColonneSouhait(colonne);
  const TTitreSouhaits t = TitreSouhaits(DispositionCourante, colonne, ligne, derniere);
  p->save();
  if (t.Cle == nullptr) {
    // The quick-entry row: a pencil over a cleared cell.
    if (niveau >= 0) {
      const QRect q = VersQRect(rect);
      p->fillRect(q, Qt::white);
      p->setPen(QPen(Qt::darkGray, 2));
      const QPoint c = q.center();
      p->drawLine(c + QPoint(-5, 5), c + QPoint(4, -4));
      p->setPen(QPen(Qt::black, 1));
      p->drawLine(c + QPoint(-6, 6), c + QPoint(-4, 4));
    }
    p->restore();
    return;
  }
  // The title's whole span: every cell it covers paints all of it, the list clipping each.
  // Measured from the cell painted, by the other cells' offsets from it.
  const TRect ici = l.RectangleDeCellule(0, ligne), haut = l.RectangleDeCellule(0, t.LigneDebut),
              bas = l.RectangleDeCellule(0, t.LigneFin);
  // Only differences between column positions are used below, so the result holds wherever the
  // painted cell lies on the canvas.
  const int x = l.XColonneNommee(colonne), w = l.GetLargeurColonneNommee(colonne);
  const std::string premiere(t.Premiere), derniere2(t.Derniere);
  // For a cell painted from 200 to 240 whose column is at 140 with a width of 40, a title starting
  // with the column at 100 has its left edge at 200 + 100 - 140 = 160. If its last column is at
  // 180 with a width of 50, the right edge is 240 + 180 + 50 - 140 - 40 = 290.
  const int gauche = rect.Left + l.XColonneNommee(premiere) - x;
  const int droite = rect.Right + l.XColonneNommee(derniere2) + l.GetLargeurColonneNommee(derniere2) - x - w;
  // A QRect built from two points includes both corners, hence the -1 on the right and bottom
  // edges.
  const QRect q(QPoint(gauche, rect.Top + haut.Top - ici.Top), QPoint(droite - 1, rect.Bottom + bas.Bottom - ici.Bottom - 1));
  // The cell's part of the span's background; the text is the whole span's, the same from
  // every cell.
  const QRect cellule = VersQRect(rect);
  // Wish titles take their level's colour and merged titles the window colour. A title of a single
  // cell without a level keeps the background already there.
  if (t.Niveau >= 0)
    p->fillRect(q.intersected(cellule), VersQColor(CouleurVoeuRencontre(static_cast<std::uint8_t>(t.Niveau), false)));
  else if (t.Premiere != t.Derniere || t.LigneDebut != t.LigneFin)
    p->fillRect(q.intersected(cellule), l.palette().color(QPalette::Window));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(Qt::black);
  // Each line in one row of the span (the list draws its row lines over the cells): two lines
  // in the first two rows, one line in the middle row (the first of two).
  const auto rangee = [&](int r) {
    const TRect k = l.RectangleDeCellule(0, r);
    return QRect(QPoint(q.left(), rect.Top + k.Top - ici.Top), QPoint(q.right(), rect.Bottom + k.Bottom - ici.Bottom - 1));
  };
  const int lignes = t.LigneFin - t.LigneDebut + 1;
  if (t.Cle2 != nullptr && lignes >= 2) {
    p->drawText(rangee(t.LigneDebut).adjusted(2, 0, -2, 0), Qt::AlignCenter, fdrTexte(TraduireOuCle(t.Cle)));
    p->drawText(rangee(t.LigneDebut + 1).adjusted(2, 0, -2, 0), Qt::AlignCenter, fdrTexte(TraduireOuCle(t.Cle2)));
  } else {
    // With a single row available, both parts of the title are joined by a space so that the
    // second is not lost.
    std::string texte = TraduireOuCle(t.Cle);
    if (t.Cle2 != nullptr) texte += " " + TraduireOuCle(t.Cle2);
    p->drawText(rangee(t.LigneDebut + (lignes - 1) / 2).adjusted(2, 0, -2, 0), Qt::AlignCenter, fdrTexte(texte));
  }
  p->restore();
}

void TFicheAffDesideratasRencontre::PeindreCellule(const std::string& colonne, int ligne, TRect& rect) {
  QPainter* p = ListeDesiderata->ListeInterne() != nullptr ? ListeDesiderata->ListeInterne()->Canevas() : nullptr;
  const int rang = ligne - PremiereLigne();
  // The list may ask for a row that LignesSouhaits no longer holds, for example after it was
  // emptied, so the rank is checked before the row is read.
  if (p == nullptr || rang < 0 || static_cast<std::size_t>(rang) >= LignesSouhaits.Nombre()) return;
  const TypeLigneRencontre& l = LignesSouhaits.Ligne(static_cast<std::size_t>(rang));
  const QRect q = VersQRect(rect);
  const std::int32_t niveau = NiveauColonneSouhait(colonne);
  p->save();
  if (niveau >= 0) {
    // The mark is drawn only in the column whose level equals the displayed side's wish; the row's
    // other level columns stay blank.
    if (SouhaitAffiche(l, DispositionCourante) == niveau) {
      // The centre is 8 pixels below the top of the cell and both marks reach 5 pixels up and
      // down, so they span 3 to 13 and fit the 18-pixel row. Changing fdrHauteurLigne does not
      // move them.
      const QPoint c(q.center().x(), q.top() + 2 + 6);
      if (niveau == VoeuAucuneRencontre) {
        p->setPen(QPen(QColor(220, 0, 0), 2));
        p->drawLine(c + QPoint(-5, -5), c + QPoint(5, 5));
        p->drawLine(c + QPoint(-5, 5), c + QPoint(5, -5));
      } else {
        p->setPen(QPen(QColor(0, 160, 0), 2));
        p->drawPolyline(QPolygon({c + QPoint(-5, 0), c + QPoint(-1, 5), c + QPoint(6, -5)}));
      }
    }
  } else {
    // This column alone takes the colour of the meeting's state, adapted to the colour-blind mode.
    // The others use the painter's current pen.
    if (colonne == "ColClasseEleve") p->setPen(VersQColor(CouleurTexteEtatRencontre(l.Etat, ModeDaltonien())));
    p->drawText(q.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, fdrTexte(TexteCelluleSouhaits(Base, l, colonne)));
  }
  p->restore();
}

// The option is ignored: each refresh rebuilds both columns and rows, because the number of people
// selected can change the layout.
void TFicheAffDesideratasRencontre::Actualiser(std::uint8_t) {
  if (!Entre) return;
  DefinirColonnes();
  // Nothing to list: the old rows are dropped and the message replaces the list, the title and the
  // button.
  if (Ressources().empty() || AucuneSessionRencontreUtilisable(Base)) {
    LignesSouhaits.Vider();
    LabelMessage->SetCaption(fdrTexte(TexteSansSelection()));
    LabelMessage->show();
    ListeDesiderata->hide();
    LabelTitre->hide();
    LabelProfPrincipal->hide();
    BtnAjouterRencontre->hide();
    Disposer();
    return;
  }
  // Needs the layout set by DefinirColonnes, and sets the captions before the controls are shown.
  Remplir();
  LabelMessage->hide();
  ListeDesiderata->show();
  LabelProfPrincipal->setVisible(GenreAffichage == GenreElevesRencontre);
  BtnAjouterRencontre->setEnabled(!Services->Consultation());
  BtnAjouterRencontre->show();
  LabelTitre->show();
  // Comes last because it reads whether the main teachers' line is shown to decide where the list
  // starts.
  Disposer();
}

// Reads the rows again from the base, sorts them, then rebuilds the title and the list's
// selection. It leaves the columns alone, so a change of genre or of people needs Actualiser.
void TFicheAffDesideratasRencontre::Remplir() {
  const TypeTableauIndices& s = SelectionsParGenre()[GenreAffichage < NombreGenresAffichage ? GenreAffichage : 0].Selection;
  TSourceLignesRencontres source;
  source.Genre = GenreAffichage;
  // The selected people are passed as they are, students included, along with the guardians'
  // option and the class; Ressources, by contrast, returns the guardians and serves the title.
  for (std::int32_t i = 1; i <= s.Nombre(); ++i) source.Selection.push_back(s.Element(i));
  TContexteRencontres& contexte = ContexteRencontres(Base);
  source.OptionResponsables = contexte.OptionResponsablesRencontre;
  source.Classe = contexte.ClasseRencontreCourante;
  LignesSouhaits.Remplir(Base, SessionRencontreCourante(Base), source);
  LignesSouhaits.Trier(Base, ColonneTriSouhaits(DispositionCourante.Professeur), GenreAffichage);
  // The title.
  QString titre;
  const std::vector<std::uint32_t> ressources = Ressources();
  // One teacher is named and several are counted. One guardian, or all the guardians of one
  // student, are named in a single title; otherwise the guardians are counted.
  if (GenreAffichage == GenreProfesseursRencontre) {
    if (source.Selection.size() == 1)
      TFormAffichageZOK::Titre(fdrTexte(NomProfesseurRencontre(Base, source.Selection.front(), 2)), 1, {}, titre);
    else
      TFormAffichageZOK::Titre({}, static_cast<int>(source.Selection.size()),
                               fdrTexte(TraduireOuCle("WinConstProfesseursMin")), titre);
  } else if (ressources.size() == 1 || (GenreAffichage == GenreElevesRencontre && source.Selection.size() == 1)) {
    std::string noms;
    // Two guardians A and B give "A et de B"; a single one gives just the name.
    for (const std::uint32_t g : ressources) noms += (noms.empty() ? "" : " et de ") + CiviliteNomResponsable(Base, g);
    TFormAffichageZOK::Titre(fdrTexte(noms), 1, {}, titre);
  } else {
    TFormAffichageZOK::Titre({}, static_cast<int>(ressources.size()), fdrTexte(TraduireOuCle("WinConstResponsablesMin")),
                             titre);
  }
  Titre = titre.toStdString();
  LabelTitre->SetCaption(titre);
  LabelProfPrincipal->SetCaption(
      GenreAffichage == GenreElevesRencontre && source.Selection.size() == 1
          ? fdrTexte(TexteProfesseursPrincipauxSouhaits(Base, source.Selection.front()))
          : QString());
  // The rows; the shared selection keeps only the meetings still listed, their rows selected.
  TBVSkinListe& l = *ListeDesiderata;
  l.ViderSelection();
  l.InitialiserLignes(static_cast<int>(LignesSouhaits.Nombre()), 1, 0);
  TContenuFicheRencontre& contenu = contexte.ContenuFicheRencontre;
  // A copy, because Retirer changes the shared selection while this loop runs.
  const std::vector<std::uint32_t> choisies = contenu.Rencontres();
  for (const std::uint32_t n : choisies) {
    // Position counts from 0 and is negative for a meeting not listed, while the list counts its
    // data rows from 1: position 0 selects row 1.
    const std::int32_t k = LignesSouhaits.Position(n);
    if (k >= 0)
      l.SelectionnerLigne(k + 1);
    else
      contenu.Retirer(n);
  }
  l.Invalidate();
}

std::vector<std::uint32_t> TFicheAffDesideratasRencontre::RencontresSelectionnees() const {
  std::vector<std::uint32_t> r;
  // The list's selection holds its data rows from 1, under the title and quick-entry rows.
  for (int k = 1; k <= ListeDesiderata->NombreLignesSelectionnees(); ++k) {
    // The reverse of the step made in Remplir: selected row 1 is rank 0. Rows outside the loaded
    // meetings are skipped.
    const int rang = static_cast<int>(ListeDesiderata->LigneSelectionnee(k)) - 1;
    if (rang >= 0 && static_cast<std::size_t>(rang) < LignesSouhaits.Nombre())
      r.push_back(LignesSouhaits.Ligne(static_cast<std::size_t>(rang)).Rencontre);
  }
  return r;
}

void TFicheAffDesideratasRencontre::LignesChoisies() {
  TContenuFicheRencontre& contenu = ContexteRencontres(Base).ContenuFicheRencontre;
  // The shared selection is started afresh for the current session, then receives the meetings one
  // by one. Those refused by Ajouter are also left out of the list given to
  // SelectionnerRencontres, so both hold the same meetings.
  contenu.Reinitialiser(Base, SessionRencontreCourante(Base));
  std::vector<std::uint32_t> choisies;
  for (const std::uint32_t n : RencontresSelectionnees())
    if (contenu.Ajouter(Base, n)) choisies.push_back(n);
  SelectionnerRencontres(Base, choisies);
}

// Follows the same path as LignesChoisies but starts from the loaded rows, then selects in the
// list the rows whose meeting was accepted.
void TFicheAffDesideratasRencontre::ToutSelectionner() {
  if (!Entre) return;
  TContenuFicheRencontre& contenu = ContexteRencontres(Base).ContenuFicheRencontre;
  contenu.Reinitialiser(Base, SessionRencontreCourante(Base));
  std::vector<std::uint32_t> toutes;
  for (std::size_t i = 0; i < LignesSouhaits.Nombre(); ++i)
    if (contenu.Ajouter(Base, LignesSouhaits.Ligne(i).Rencontre)) toutes.push_back(LignesSouhaits.Ligne(i).Rencontre);
  SelectionnerRencontres(Base, toutes);
  TBVSkinListe& l = *ListeDesiderata;
  l.ViderSelection();
  for (const std::uint32_t n : toutes)
    if (const std::int32_t k = LignesSouhaits.Position(n); k >= 0) l.SelectionnerLigne(k + 1);
  l.Invalidate();
}

// The column name decides the action: length, subject or wish level. A click in any other column
// does nothing, and in consultation no click changes anything.
void TFicheAffDesideratasRencontre::CliquerCellule(const std::string& colonne, int ligne) {
  const std::int32_t niveau = NiveauColonneSouhait(colonne);
  if (Services->Consultation()) return;
  if (colonne == "ColDureeRencontre") {
    // The length edited in place; its checks apply and a refusal is shown.
    const int rang = ligne - PremiereLigne();
    if (rang < 0 || static_cast<std::size_t>(rang) >= LignesSouhaits.Nombre()) return;
    const TypeLigneRencontre& l = LignesSouhaits.Ligne(static_cast<std::size_t>(rang));
    // Copied because l refers to a row inside LignesSouhaits, which Remplir replaces; the edit
    // below then depends on the number alone.
    const std::uint32_t n = l.Rencontre;
    QString texte = QString::number(l.Duree);
    // When the editor is not validated, nothing is written or redrawn.
    if (!EditerDuree(ligne, texte)) return;
    bool ok = false;
    // Spaces around the number are accepted, but an empty text or one such as "1h" clears ok. The
    // tests below run in order, so the length is written only if it is a number and RefuserDuree
    // lets it through; any failure puts the stored length back on screen.
    const int duree = texte.trimmed().toInt(&ok);
    if (!ok || Edition->RefuserDuree(duree, {n}) || !Edition->ModifierDuree({n}, duree)) {
      Remplir();
      return;
    }
    Remplir();
    Services->ActualiserAffichages();
    return;
  }
  if (colonne == "ColMatiereRencontre") {
    // The subject chosen in the program's subject chooser, written by one order.
    const int rang = ligne - PremiereLigne();
    if (rang < 0 || static_cast<std::size_t>(rang) >= LignesSouhaits.Nombre()) return;
    if (Edition->ModifierMatiere({LignesSouhaits.Ligne(static_cast<std::size_t>(rang)).Rencontre}, false)) Remplir();
    return;
  }
  if (niveau < 0) return;
  const bool professeur = DispositionCourante.Professeur;
  // The quick-entry row is the last fixed row. Title rows above it go to the other branch, where
  // their negative rank ends the click.
  if (ligne == PremiereLigne() - 1) {
    // The quick-entry row.
    const std::vector<std::uint32_t> listees = LignesSouhaits.RencontresTriees(),
                                     selectionnees = RencontresSelectionnees();
    // Stays 0 without a question when no row is selected; SaisieRapideSouhaits then receives an
    // empty selection along with the listed meetings.
    std::uint8_t portee = 0;
    if (!selectionnees.empty()) {
      // Indexed by the wish level, so the order must follow the level values and a new level needs
      // its own entry. Negative levels have already returned above.
      static const char* const questions[] = {"FicAffdesideratasRencontreVoulezVousRendreFacultatif",
                                              "FicAffdesideratasRencontreVoulezVousRendreSouahitées",
                                              "FicAffdesideratasRencontreVoulezVousRendreIndispensables",
                                              "FicAffdesideratasRencontreVoulezVous"};
      const bool aucune = niveau == VoeuAucuneRencontre;
      portee = ChoisirPortee(
          TraduireOuCle(questions[niveau]),
          TraduireOuCle(aucune ? "FicAffdesideratasRencontreQuaucuneRencontreSelectionnee"
                               : "FicAffdesideratasRencontreLesRencontresSelectionnées"),
          TraduireOuCle(aucune ? "FicAffdesideratasRencontreQuaucuneRencontreDeLaListe"
                               : "FicAffdesideratasRencontreToutesLesRencontres"));
      // Here 0 means that the question was declined, so nothing is written.
      if (portee == 0) return;
    }
    (void)SaisieRapideSouhaits(*Edition, *Services, DispositionCourante, static_cast<std::uint8_t>(niveau), listees,
                               selectionnees, portee);
  } else {
    const int rang = ligne - PremiereLigne();
    if (rang < 0 || static_cast<std::size_t>(rang) >= LignesSouhaits.Nombre()) return;
    // The level goes to the argument of the displayed side and the other gets -1: level 2 is sent
    // as (-1, 2) on the teachers' layout and as (2, -1) on the families'.
    const std::uint32_t n = LignesSouhaits.Ligne(static_cast<std::size_t>(rang)).Rencontre;
    (void)Edition->ModifierVoeux({n}, professeur ? -1 : niveau, professeur ? niveau : -1);
  }
  // The list shows the stored wishes in every case.
  Remplir();
  // Tells the other displays after the list has been reloaded.
  Services->ActualiserAffichages();
}

void TFicheAffDesideratasRencontre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Limited to 1 to 7, so 0 becomes 1 and 9 becomes 7. The value is kept for the column widths and
  // the title's font; only the width of the requested size is set, the height staying as the
  // caller gave it.
  Taille = std::clamp<int>(disposition.NiveauLargeur, 1, 7);
  taille.setWidth(LargeurNecessaireSouhaits(DispositionCourante, Taille));
}

void TFicheAffDesideratasRencontre::Disposer() {
  const int w = Panneau->width(), h = Panneau->height();
  // The message takes the whole panel, since Actualiser never shows it together with the list.
  LabelMessage->setGeometry(0, 0, w, h);
  LabelTitre->setGeometry(0, 0, std::max(0, w), 20);
  QFont police = LabelTitre->font();
  police.setPointSize(TaillePoliceTitreSouhaits(Taille));
  LabelTitre->setFont(police);
  // The list is no wider than its columns need and never wider than the panel.
  const int lw = std::max(0, std::min(w, ListeDesiderata->LargeurNecessaire()));
  // The main teachers' line between the title and the list, on the students' tabs.
  const int hp = LabelProfPrincipal->isVisibleTo(Panneau) ? 20 : 0;
  // The height hp comes from isVisibleTo, which also answers correctly while the page itself is
  // not yet on screen; isVisible would then give false and the list would start too high.
  LabelProfPrincipal->setGeometry(0, 22, std::max(0, w), hp);
  // The 60 pixels are the 25 above the list and 35 below for the button. In a panel 500 high with
  // the teachers' line, the list runs from 45 to 465 and the button starts at 470.
  ListeDesiderata->setGeometry(0, 25 + hp, lw, std::max(0, h - 60 - hp));
  // The creation button under the list, on its right.
  const int bw = 180;
  // Its right edge follows the list's: a list 600 wide puts it at 420, and one narrower than the
  // button puts it at 0.
  BtnAjouterRencontre->setGeometry(std::max(0, lw - bw), std::max(0, h - 30), bw, 25);
}

void TFicheAffDesideratasRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Once the panel has been placed under another parent, that parent decides its size. In both
  // cases the panel's own resize callback runs Disposer.
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

// The function given to the base class builds a wishes page on demand, with the same base and
// services. If services is null, each page creates and owns its own kit.
TFicheAffichageOngletDesideratasResponsable::TFicheAffichageOngletDesideratasResponsable(
    TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFicheOngletsResponsable(
          base, [base, services] { return new TFicheAffDesideratasRencontre(base, services); },
          "FicAffOngletResponsableDesideratasRencontreSansSelec3", parent) {}

// Returns a reference into storage shared by all the pages, so assigning to the result is what
// records a sort. Index 0 is the teachers' layout and 1 the families'; both start empty.
std::string& ColonneTriSouhaits(bool professeur) {
  static std::string colonnes[2];
  return colonnes[professeur ? 0 : 1];
}

// Both pages are registered with the same base function, under the class names that
// RetirerFichesDesideratasRencontre must repeat exactly to remove them.
void EnregistrerFichesDesideratasRencontre(std::function<TNetBase*()> base) {
  EnregistrerFicheRencontre<TFicheAffDesideratasRencontre>(fdrClasse, base);
  EnregistrerFicheRencontre<TFicheAffichageOngletDesideratasResponsable>("TFicheAffichageOngletDesideratasResponsable",
                                                                         base);
}

void RetirerFichesDesideratasRencontre() {
  RetirerClasseFiche(fdrClasse);
  RetirerClasseFiche("TFicheAffichageOngletDesideratasResponsable");
}

}  // namespace brevanor
