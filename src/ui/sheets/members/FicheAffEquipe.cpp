/*
 * Shows the teaching team of the first selected class or class part, with the main teachers' names
 * above the list. Actualiser makes a new builder, Infos, for that resource, and the row count, the
 * cells, the names and the clicks are all read from it. Infos has a current line, so code that
 * reads a line first moves to it with AllerALigne or PositionnerSurProfesseur. A click on the tick
 * column changes the nomination through the context's logic, then has the list and the displays
 * refreshed. The layout runs through the panels' OnPreResize callbacks, from the outer panel to
 * the list. The context is held by reference and must outlive the form.
 */
#include "ui/sheets/members/FicheAffEquipe.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/orders/TableGenre.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr const char* faeClasse = "TFicheAffEquipe";
constexpr int faeTitre = 20, faeEcart = 3, faeLabel = 16, faeMarge = 3, faeHaut = 2;
constexpr TColor faeMarron{0x000080}, faeGris{0x808080};
// The widths needed for display sizes 1 to 7.
constexpr int faeTailles[7] = {190, 260, 350, 390, 390, 390, 420};

QString faeTexte(const std::string& t) { return QString::fromStdString(t); }
QString faeCle(const char* cle) { return faeTexte(TraduireOuCle(cle)); }

TZoKPanel* faePanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

TBVLabel* faeLibelle(QWidget* parent, const char* nom) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  return l;
}

// The widths of display sizes 1 to 7 as the resizer's ten width classes (the last one kept).
TTableLargeursClasses faeLargeurs(int a, int b, int c, int d) { return TableLargeurs(a, b, c, d, d, d, d, d, d, d); }

// A QPointer becomes null by itself when the form is destroyed, so no dangling pointer stays here.
QPointer<TFormAffichageZOK>& faeInstance() {
  static QPointer<TFormAffichageZOK> instance;
  return instance;
}

}  // namespace

// FormCreate already questions the context for its feature settings and mode, so the context must
// be able to answer before the form is built.
TFicheAffEquipe::TFicheAffEquipe(IContexteAffEquipe& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte) {
  FormCreate();
}

// Defined here because the header only declares TRetaillageAutoColonnesListe, and its unique_ptr
// needs the complete type to delete it.
TFicheAffEquipe::~TFicheAffEquipe() = default;

void TFicheAffEquipe::FormCreate() {
  setObjectName("FicheAffEquipe");
  resize(400, 400);
  PanelEquipePedagogique = faePanneau(this, "PanelEquipePedagogique");
  PanelEquipePedagogique->OnPreResize = [this] { PanelEquipePedagogiquePreResize(); };
  PanelMessageEquipe = faePanneau(PanelEquipePedagogique, "PanelMessageEquipe");
  PanelFenetreEquipe = faePanneau(PanelEquipePedagogique, "PanelFenetreEquipe");
  PanelFenetreEquipe->OnPreResize = [this] { PanelFenetreEquipePreResize(); };
  TitreListeEquipe = new TBVSkinPanelTitre(PanelFenetreEquipe);
  TitreListeEquipe->setObjectName("TitreListeEquipe");
  TitreListeEquipe->SetCaption(QStringLiteral(" ") + faeCle("FicAffEquipePedagogiqueTitreListe"));
  PanelListeEquipe = faePanneau(PanelFenetreEquipe, "PanelListeEquipe");
  PanelListeEquipe->OnPreResize = [this] { PanelListeEquipePreResize(); };
  PanelProfPrincipal = faePanneau(PanelListeEquipe, "PanelProfPrincipal");
  LabelTitreProfesseurPrincipal = faeLibelle(PanelProfPrincipal, "LabelTitreProfesseurPrincipal");
  LabelProfesseurPrincipal = faeLibelle(PanelProfPrincipal, "LabelProfesseurPrincipal");
  LabelProfesseurPrincipal2 = faeLibelle(PanelProfPrincipal, "LabelProfesseurPrincipal2");
  LabelTitreProfesseurPrincipal->SetCaption(Contexte.GestionProfPrincipal() ? faeCle("FicAffEquipePedagogiqueProfPrincipal")
                                                                            : QString());
  LabelProfesseurPrincipal->SetCaption(faeCle("FicAffEquipePedagogiqueNomDuProf"));
  // The message moves into the message panel.
  LabelMessage = faeLibelle(PanelMessageEquipe, "LabelMessage");
  LabelMessage->SetCaption(faeCle("FicAffEquipePedagogiqueMessageEquipe"));
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->setWordWrap(true);

  ListeEquipePedagos = new TBVSkinListe(PanelListeEquipe);
  ListeEquipePedagos->setObjectName("ListeEquipePedagos");
  ListeEquipePedagos->SetZoKOptions(AvecModification);
  // The single fixed row is the title row; LigneDeRangee takes it into account when turning rows
  // into lines.
  ListeEquipePedagos->SetFixedRows(1);
  ListeEquipePedagos->SetNombreTris(0);
  ListeEquipePedagos->ListeInterne()->SetDefaultRowHeight(19);
  // Without a builder there is no row to go to, and the answer is false.
  ListeEquipePedagos->SurAccederAuPremier = [this](QWidget*, TListCoord c) {
    return Infos != nullptr && Infos->AllerALigne(LigneDeRangee(c.Y));
  };
  // The row is given by its number and not as a step from the previous one, so moving on is the
  // same operation as going to the first.
  ListeEquipePedagos->SurAvancer = ListeEquipePedagos->SurAccederAuPremier;
  // The class, teacher and course tables' positions kept around the list's walks.
  ListeEquipePedagos->SurSauverPointeurs = [this](QWidget*) {
    // Only tables with a cursor are stacked. The restoring below applies the same test and goes in
    // the reverse order, so each position stacked is matched by one taken off, provided no cursor
    // opens or closes in between.
    for (TNetQo* t : {static_cast<TNetQo*>(TableClasse(Contexte.Base())), static_cast<TNetQo*>(TAccesProfesseurs::Table(Contexte.Base())),
                      static_cast<TNetQo*>(TCours::Table(Contexte.Base()))})
      if (t != nullptr && t->Curseur() != nullptr) t->EmpilerPosition();
  };
  ListeEquipePedagos->SurRestaurerPointeurs = [this](QWidget*) {
    for (TNetQo* t : {static_cast<TNetQo*>(TCours::Table(Contexte.Base())), static_cast<TNetQo*>(TAccesProfesseurs::Table(Contexte.Base())),
                      static_cast<TNetQo*>(TableClasse(Contexte.Base()))})
      if (t != nullptr && t->Curseur() != nullptr) t->DepilerPosition();
  };
  // Asked anew at each request, whereas the tick column's click handler is settled once, when the
  // columns are defined.
  ListeEquipePedagos->SurRequeteModification = [this](QWidget*, TListCoord) {
    return !Contexte.ModeConsultation();
  };
  DefinirColonnes();
  PanelFenetreEquipe->hide();
  // The resizer finds the columns by name, so these names and the civility condition must match
  // those in DefinirColonnes. It is made after the list and its columns exist.
  Retaillage = std::make_unique<TRetaillageAutoColonnesListe>(ListeEquipePedagos);
  Retaillage->AjouterColonne("PP", faeLargeurs(27, 35, 37, 44), faeLargeurs(27, 35, 35, 42), false, 1);
  if (Contexte.GestionCivilite())
    Retaillage->AjouterColonne("Civilite", faeLargeurs(27, 35, 37, 44), faeLargeurs(27, 35, 35, 42), false, 1);
  Retaillage->AjouterColonne("Nom", faeLargeurs(130, 160, 188, 209), faeLargeurs(130, 160, 180, 205), true, 4);
  Retaillage->AjouterColonne("Heures", faeLargeurs(45, 53, 67, 72), faeLargeurs(45, 53, 66, 69), false, 1);
  TFormAffichageZOK::Enregistrer(faeInstance(), this);
}

void TFicheAffEquipe::DefinirColonnes() {
  TBVSkinListe& l = *ListeEquipePedagos;
  // Cleared first, so that defining the columns again does not double them.
  l.SupprimerColonnes();
  const auto cellule = [this](TZoKCustomList* liste, int c, int r, TListZoKDrawState e, TRect& rect) {
    PeindreCellule(liste, c, r, e, rect);
  };
  const auto titre = [this](TZoKCustomList* liste, int c, int, TListZoKDrawState, TRect& rect) {
    PeindreTitre(liste, c, rect);
  };
  // The tick is not edited in place: the click is dealt with here and continuer goes back false.
  const TRappelEdition clic = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    CliquerColonnePP(r);
  };
  // Without the feature, or in consultation mode, the column stays and shows its ticks but gets no
  // click handler and is not modifiable.
  const bool pp = Contexte.GestionProfPrincipal() && !Contexte.ModeConsultation();
  l.AjouterColonne("PP", 40, TraduireOuCle("FicAffEquipePedagogiqueHintPP"), pp ? clic : TRappelEdition{}, cellule, {},
                   titre);
  if (Contexte.GestionCivilite())
    l.AjouterColonne("Civilite", 40, TraduireOuCle("FicAffEquipePedagogiqueHintCivilite"), {}, cellule, {}, titre);
  l.AjouterColonne("Nom", 40, TraduireOuCle("FicAffEquipePedagogiqueHintNom"), {}, cellule, {}, titre);
  l.AjouterColonne("Heures", 40, TraduireOuCle("FicAffEquipePedagogiqueHintHeureEnseignees"), {}, cellule, {}, titre);
  l.SetColonneModifiable("PP", pp);
}

int TFicheAffEquipe::LigneDeRangee(int rangee) const {
  const int n = rangee - ListeEquipePedagos->FixedRows() + 1;
  return n < 1 ? 0 : n;
}

void TFicheAffEquipe::Actualiser(std::uint8_t) {
  const std::uint8_t genreAffichage = Contexte.GenreAffichage();
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  // The element's resource is asked for only when something is selected, and only element 0 is
  // shown even in a multiple selection.
  if (Contexte.NombreElementsSelectionnes(genreAffichage) == 0 ||
      !Contexte.RessourceElementAffichage(genreAffichage, 0, genre, numero)) {
    // The builder is dropped with the selection, so painting and clicks find nothing to work on.
    Infos.reset();
    PanelFenetreEquipe->hide();
    PanelMessageEquipe->show();
    return;
  }
  // Made before the list is initialised, which takes its row count from it. The names come last,
  // because initialising in mode 0 blanks the first one.
  Infos = std::make_unique<TInfosAffichageListeEquipePedagogique>(
      Contexte.Base(), genre, numero, Contexte.AfficherParties(), TypeDomaineHebdomadaire::AnneeEntiere(), false);
  InitialiserListeEquipe(0);
  PanelFenetreEquipe->show();
  PanelMessageEquipe->hide();
  QString titre;
  Titre(faeTexte(Contexte.LibelleRessource(genre, numero)), 1, {}, titre);
  TitreListeEquipe->SetCaption(titre);
  ActualiserPanelProfPrincipal();
}

void TFicheAffEquipe::InitialiserListeEquipe(int mode) {
  TBVSkinListe& l = *ListeEquipePedagos;
  const int avant = l.RowCount();
  // Mode 0 starts a new team: selection and first name are cleared. The click uses mode 2, which
  // leaves both as they are.
  if (mode == 0) l.ViderSelection();
  l.InitialiserLignes(Infos != nullptr ? Infos->NombreLignesAffichees() : 0, mode, 0);
  if (mode == 0) LabelProfesseurPrincipal->SetCaption({});
  // The columns are fitted again only when the number of rows has changed.
  if (l.RowCount() != avant) PanelListeEquipePreResize();
  l.Invalidate();
}

void TFicheAffEquipe::AfficherProfPrincipal(bool second) {
  TBVLabel* label = second ? LabelProfesseurPrincipal2 : LabelProfesseurPrincipal;
  TNetBase* base = Contexte.Base();
  TypeClasse classe;
  // Stays 0 without a builder or when the class cannot be read, which then counts as no main
  // teacher. For a class part, the class is the one the builder gives for it.
  std::uint32_t p = 0;
  if (Infos != nullptr && TAccesClasses::LireArticle(base, Infos->ClasseDeLaRessource(), classe))
    p = second ? classe.ProfPrincipal2 : classe.ProfPrincipal;
  // The first label stays in place when empty and keeps its line, while the second is hidden,
  // which takes its line out of the layout.
  if (p == 0 || p == TAccesProfesseurs::NumeroVide(base)) {
    label->SetCaption({});
    if (second) label->hide();
    return;
  }
  QString longue = faeTexte(TAccesProfesseurs::GetNomFormate(base, p, 2));
  QString courte = faeTexte(TAccesProfesseurs::GetNomFormate(base, p, 3));
  // The civility goes before both forms of the name, so the width measured below includes it.
  if (Contexte.GestionCivilite()) {
    const QString civilite = faeTexte(TAccesProfesseurs::GetCivilite(base, p));
    if (!civilite.isEmpty()) {
      longue = civilite + ' ' + longue;
      courte = civilite + ' ' + courte;
    }
  }
  const QFontMetrics m(label->font());
  // Five pixels are kept free: a label 200 wide takes the long form up to 195 pixels of text, and
  // the short one beyond.
  label->SetCaption(label->width() - 5 >= m.horizontalAdvance(longue) ? longue : courte);
  label->show();
  // Infos needs no test here, since a number other than 0 can only have been read with a builder.
  // The hours question concerns the teacher just positioned on, so it is asked only if that
  // succeeded; this also moves the builder's current line.
  const bool sansHeures =
      Infos->PositionnerSurProfesseur(RangRessource(base, GenreProfesseur, p)) && Infos->EstProfPrincipalSansHeures();
  label->SetCouleurPolice(sansHeures ? faeGris : faeMarron);
}

void TFicheAffEquipe::ActualiserPanelProfPrincipal() {
  // Both labels are shown again first, because an earlier refresh may have hidden the second.
  LabelProfesseurPrincipal->show();
  LabelProfesseurPrincipal2->show();
  AfficherProfPrincipal(false);
  AfficherProfPrincipal(true);
  if (Contexte.GestionProfPrincipal()) {
    // The plural title needs both names; a single one, in either label, gives the singular.
    const bool deux = !LabelProfesseurPrincipal->Caption().isEmpty() && !LabelProfesseurPrincipal2->Caption().isEmpty();
    LabelTitreProfesseurPrincipal->SetCaption(faeCle(deux ? "FicAffEquipePedagogiqueCaptionLabelTitrePluriel"
                                                          : "FicAffEquipePedagogiqueCaptionLabelTitre"));
  }
  // Comes after both names, since the height of the panel depends on whether the second label is
  // hidden.
  PanelListeEquipePreResize();
}

void TFicheAffEquipe::CliquerColonnePP(int ligne) {
  // For a class part, or in consultation mode, nothing is nominated and only the displays are
  // refreshed.
  if (Infos != nullptr && Infos->Genre() == GenreClasse && !Contexte.ModeConsultation()) {
    if (Infos->AllerALigne(LigneDeRangee(ligne))) {
      // Read before the click is carried out, because the nomination changes the tick. A removal
      // goes on to the refresh even when the result reports no change.
      const bool nommer = !Infos->EstProfPrincipalLigne();
      const TResultatClicPP r = CliquerProfPrincipal(*Infos, LigneDeRangee(ligne), Contexte.LogiqueProfPrincipal());
      // A refused nomination (councils or order): no change and no refresh.
      if (nommer && !r.Change) return;
      if (r.Depositionnes > 0)
        Contexte.Informer(TraduireOuCle("ficaffequipepedagogiqueDesConseilsOntEtesdepositionnes") + " (" +
                          std::to_string(r.Depositionnes) + ")");
    }
    InitialiserListeEquipe(2);
    if (Contexte.OngletClassesCourant()) Contexte.ActualiserListeClasses();
  }
  // Comes last because it may lead back into Actualiser, which replaces Infos.
  Contexte.ActualiserAffichages();
}

std::string TFicheAffEquipe::TitreHeures() const {
  // The part is tested first, so its heading wins whatever courses are counted. Without a builder,
  // the heading for class and parts is used.
  if (Infos != nullptr && Infos->Genre() == GenrePartieDeClasse) return TraduireOuCle("FicAffEquipePedagogiqueChaineHeuresPartie");
  if (Infos != nullptr && Infos->CoursPropresSeulement()) return TraduireOuCle("FicAffEquipePedagogiqueChaineHeuresClasse");
  return TraduireOuCle("FicAffEquipePedagogiqueChaineHeuresClasseEtPartie");
}

void TFicheAffEquipe::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // Painting counts columns from 0 and the name lookup from 1. The name decides, not the index,
  // because the civility column may be absent and shift the ones after it.
  const std::string nom = ListeEquipePedagos->GetNomColonneAffichee(colonne + 1);
  std::string texte;
  if (nom == "PP") texte = TraduireOuCle("FicAffEquipePedagogiqueChainePP");
  else if (nom == "Civilite") texte = TraduireOuCle("FicAffEquipePedagogiqueChaineCiv");
  else if (nom == "Nom") texte = TraduireOuCle("FicAffEquipePedagogiqueChaineNom");
  else if (nom == "Heures") texte = TitreHeures();
  // The painter belongs to the list; the state is saved and restored so that the bold font and the
  // pen do not carry over to other cells.
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  DessinerTexteCelluleSansFond(*p, rect, faeMarge, faeHaut, faeTexte(texte), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

void TFicheAffEquipe::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  // Moves the builder to the painted line; everything read from Infos below concerns that line.
  if (p == nullptr || Infos == nullptr || !Infos->AllerALigne(LigneDeRangee(ligne))) return;
  const std::string nom = ListeEquipePedagos->GetNomColonneAffichee(colonne + 1);
  const bool selectionne = (etat & gdSelected) != 0;
  const bool pp = nom == "PP";
  // The tick cells of a class keep the background the list gave them; outside consultation mode,
  // the other unselected cells are filled with the skin's colour.
  const bool modifiable = pp && Infos->Genre() != GenrePartieDeClasse;
  p->save();
  if (!Contexte.ModeConsultation() && !selectionne && !modifiable)
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
  if (pp) {
    if (Infos->EstProfPrincipalLigne()) {
      const QImage coche = ImageParNom("CocheVerte");
      // Centred in the cell: between 0 and 40, an image 16 wide starts at 12.
      p->drawImage((rect.Left + rect.Right - coche.width()) / 2, (rect.Top + rect.Bottom - coche.height()) / 2, coche);
    }
    p->restore();
    return;
  }
  QFont f = p->font();
  // A main teacher without hours is grey and not bold, even on a selected row, since grey is
  // tested before the selection's white. One with hours is bold.
  const bool sansHeures = Infos->EstProfPrincipalSansHeures();
  f.setBold(!sansHeures && Infos->EstProfPrincipalLigne());
  p->setFont(f);
  if (sansHeures) p->setPen(VersQColor(faeGris));
  else if (selectionne) p->setPen(VersQColor(TColor{0xFFFFFF}));
  else p->setPen(VersQColor(TColor{0}));
  QString texte;
  int format = DT_SINGLELINE | DT_NOPREFIX;
  if (nom == "Civilite") texte = faeTexte(Infos->TexteCiviliteLigne());
  else if (nom == "Nom") texte = faeTexte(Infos->TexteNomLigne());
  else if (nom == "Heures") {
    texte = faeTexte(Infos->TexteHeuresLigne());
    format |= DT_RIGHT;
  }
  DessinerTexteCelluleSansFond(*p, rect, faeMarge, faeHaut, texte, format);
  p->restore();
}

void TFicheAffEquipe::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Levels outside 1 to 7 take the nearest end: 0 gives 190 and 9 gives 420. Only the width is
  // set; the height stays as received.
  taille.setWidth(faeTailles[std::clamp<int>(disposition.NiveauLargeur, 1, 7) - 1]);
}

void TFicheAffEquipe::PanelEquipePedagogiquePreResize() {
  const int l = PanelEquipePedagogique->width(), h = PanelEquipePedagogique->height();
  // The message and the team window cover the same area; Actualiser shows one and hides the other.
  PanelMessageEquipe->setGeometry(0, 0, l, h);
  // Two label lines centred in the height: for 400, the label runs from 184 to 216.
  LabelMessage->setGeometry(5, std::max(0, h / 2 - faeLabel), std::max(0, l - 10), 2 * faeLabel);
  PanelFenetreEquipe->setGeometry(0, 0, l, h);
}

void TFicheAffEquipe::PanelFenetreEquipePreResize() {
  const int l = PanelFenetreEquipe->width(), h = PanelFenetreEquipe->height();
  TitreListeEquipe->setGeometry(0, 0, l, faeTitre);
  // The list panel starts at 23, below the title and its gap, so a height of 400 leaves it 377.
  const int haut = faeTitre + faeEcart;
  PanelListeEquipe->setGeometry(0, haut, std::max(0, l - 4), std::max(0, h - haut));
}

void TFicheAffEquipe::PanelListeEquipePreResize() {
  const int l = PanelListeEquipe->width(), h = PanelListeEquipe->height();
  // Without the main-teacher feature the lines shrink to 2 pixels. With it, the panel is 32 high
  // for one name and 48 when the second label is present.
  const int ligne = Contexte.GestionProfPrincipal() ? faeLabel : 2;
  // isHidden tells only what was asked of the label itself; isVisible would also be false while a
  // parent panel is hidden, and the second line would be lost from the layout.
  const bool second = !LabelProfesseurPrincipal2->isHidden();
  const int hauteur = ligne * (second ? 3 : 2);
  PanelProfPrincipal->setGeometry(0, 0, l, hauteur);
  LabelTitreProfesseurPrincipal->setGeometry(faeMarge, 0, std::max(0, l - faeMarge), ligne);
  LabelProfesseurPrincipal->setGeometry(faeMarge, ligne, std::max(0, l - faeMarge), ligne);
  LabelProfesseurPrincipal2->setGeometry(faeMarge, 2 * ligne, std::max(0, l - faeMarge), ligne);
  TBVSkinListe& liste = *ListeEquipePedagos;
  liste.setGeometry(0, hauteur, l, std::max(0, h - hauteur));
  // A point size of 0 or less is not valid for a Qt font, hence the minimum of 1.
  const QFont police = PoliceKit(QStringLiteral("Arial"), std::max(1, Disposition.TaillePolice));
  liste.setFont(police);
  liste.ListeInterne()->setFont(police);
  // The resizer does not exist until the end of FormCreate, so a layout before that leaves the
  // columns alone. The width given to it leaves out the scroll bar and 2 pixels.
  if (Retaillage) {
    Retaillage->Initialiser();
    (void)Retaillage->Retailler(l - TBVSkinListe::LargeurAscenseurListe() - 2);
  }
  // Replaces the height of 19 set at creation by that of the current disposition.
  liste.ListeInterne()->SetDefaultRowHeight(Disposition.HauteurLigne);
}

void TFicheAffEquipe::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // The panel follows the form's size only while the form is its parent; placed elsewhere, its
  // geometry is left alone.
  if (PanelEquipePedagogique->parentWidget() == this) PanelEquipePedagogique->setGeometry(0, 0, width(), height());
}

void EnregistrerFicheAffEquipe(IContexteAffEquipe& contexte) {
  // Each call makes a new form over the same context, captured by reference: the class must be
  // removed before that context is freed.
  EnregistrerClasseFiche(faeClasse, [&contexte] { return static_cast<QWidget*>(new TFicheAffEquipe(contexte)); });
}

void RetirerFicheAffEquipe() { RetirerClasseFiche(faeClasse); }

}  // namespace brevanor
