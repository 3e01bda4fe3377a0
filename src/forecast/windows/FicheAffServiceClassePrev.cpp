/*
 * Displays the services of one forecast class as an editable list, with a title above and a button
 * that splits a service. Entering the form or updating it leads to Rafraichir, which picks the
 * class, reloads InfosServices and rebuilds the rows; it does nothing until Entrer has been
 * called. Clicks go through Editer to InfosServices, which makes the change, and a successful
 * change leads back to Rafraichir. The selection is held twice, as rows in the list and as service
 * numbers in InfosServices, and Selection copies the first to the second. Pointers to rows do not
 * outlast a rebuild, so code that changes something works on a copy.
 */
#include "forecast/windows/FicheAffServiceClassePrev.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "forecast/windows/FicheDetailMEF.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/reference/Matieres.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

// Registration and withdrawal use this same key; they must stay identical for the withdrawal to
// find the form.
constexpr const char* ascClasse = "TFicheAffServiceClassePrev";
constexpr int ascMarge = 2, ascMargeTitre = 3, ascDecalage = 2;
// This table, the hints and the widths are indexed by the column number, in the same order as
// IdentifiantsColonnesSCP. A column added or moved must be changed in each of them.
constexpr const char* ascTitres[NombreColonnesSCP] = {"",
                                                      "WinAffServiceClassePrevTitreColMatiere",
                                                      "WinAffServiceClassePrevTitreColModaliteDElection",
                                                      "WinAffServiceClassePrevTitreColDiscipline",
                                                      "WinAffServiceClassePrevTitreColEffectif",
                                                      "WinAffServiceClassePrevTitreColDureeClasse",
                                                      "WinAffServiceClassePrevTitreColDureeReduite",
                                                      "WinAffServiceClassePrevTitreColDureeDedoublee",
                                                      "WinAffServiceClassePrevTitreColPonderation",
                                                      "WinAffServiceClassePrevTitreColEffectifReduit",
                                                      "WinAffServiceClassePrevTitreColDureeEleve"};
constexpr const char* ascHints[NombreColonnesSCP] = {"FicAffServiceClassePrevHintColActive",
                                                     "FicAffServiceClassePrevHintColMatiere",
                                                     "FicAffServiceClassePrevHintColModaliteDElection",
                                                     "FicAffServiceClassePrevHintColDiscipline",
                                                     "FicAffServiceClassePrevHintColEffectif",
                                                     "FicAffServiceClassePrevHintColDureeClasse",
                                                     "FicAffServiceClassePrevHintColDureeReduite",
                                                     "FicAffServiceClassePrevHinColDureeDedoubleet",
                                                     "FicAffServiceClassePrevHintColPonderation",
                                                     "FicAffServiceClassePrevHintColEffectifReduit",
                                                     "FicAffServiceClassePrevHintColDureeEleve"};
// Base widths in pixels, used when the columns are created, when the needed width is computed and
// when the layout is reset. They add up to 635.
constexpr int ascLargeurs[NombreColonnesSCP] = {20, 90, 30, 130, 55, 50, 50, 50, 50, 55, 55};

QString ascTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Subject and discipline are text, aligned left; the election mode is centred; what remains is
// numeric and goes right.
int ascFormat(std::uint8_t colonne) {
  if (colonne == ColSCPMatiere || colonne == ColSCPDiscipline) return 0;
  if (colonne == ColSCPModalite) return static_cast<int>(DT_CENTER);
  return static_cast<int>(DT_RIGHT);
}

}  // namespace

TFicheAffServiceClassePrev::TFicheAffServiceClassePrev(TNetBase* base, QWidget* parent, IServicesDetailMEF* services)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      PanelTitre(new TBVSkinPanelTitre(PanelFond)),
      ListeServices(new TBVSkinListe(PanelFond)),
      BtnDetailler(new TBVbsSkinButton(PanelFond)),
      LabelMessage(new QLabel(this)),
      Base(base),
      Services(services) {
  // Services passed in stay the property of the caller. Otherwise a set is created and owned by
  // ServicesKit, with Services as a plain pointer to it. This comes before InfosServices, which
  // receives that pointer.
  if (Services == nullptr) {
    ServicesKit = CreerServicesDetailMEFKit(base, ListeServices);
    Services = ServicesKit.get();
  }
  InfosServices = std::make_unique<TInfosAffichageServiceClassePrev>(base, Services);
  // The list's own pictures.
  ImageLigneActive = ChargerImageRessource(TClasseGraphique::Png, "LigneActive");
  ImageLigneDesactive = ChargerImageRessource(TClasseGraphique::Png, "LigneDesactive");
  resize(700, 400);
  PanelFond->BevelOuter = bvNone;
  PanelTitre->SetTypeTitre(TT_Principal);
  BtnDetailler->SetCaption(ascTexte("FicAffServiceClassePrevDetaillerService"));
  LabelMessage->setText(ascTexte("FicAffServiceClassePrevSelectionnerClasse"));
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->hide();
  BtnDetailler->OnClick = [this](QWidget*) {
    const TLigneServiceClassePrev* r = LigneChoisie(1);
    if (r == nullptr) return;
    // The pointer leads into the rows held by InfosServices, which splitting a service can
    // rebuild, so a copy is passed.
    const TLigneServiceClassePrev copie = *r;
    if (InfosServices->Detailler(copie)) Rafraichir();
  };
  TBVSkinListe& l = *ListeServices;
  l.SetFixedRows(1);
  // One sort column is enough, and the sort handler below reads that one, number 1.
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(16);
    interne->ShowHint = true;
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { Selection(); };
  // The subject's cell hints its text, after the subject's label and " : " when that label is
  // wider than the column; the discipline's cell hints its text.
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& nom, int&) -> QString {
    // Rows outside the data give null, and so an empty hint, as do columns other than subject and
    // discipline.
    const TLigneServiceClassePrev* r = LigneDe(ligne);
    const std::uint8_t colonne = NumeroColonneSCP(nom);
    if (r == nullptr || (colonne != ColSCPMatiere && colonne != ColSCPDiscipline)) return {};
    const QString texte = QString::fromStdString(InfosServices->TexteCellule(*r, colonne));
    TypeServiceClassePrev s;
    // The subject's label needs the service record. For the discipline, or when the record cannot
    // be read, the hint is just the cell's text.
    if (colonne != ColSCPMatiere || !TServicesClassePrev::Lire(Base, r->Service, s)) return texte;
    const QString libelle = QString::fromStdString(TMatiere::LibelleDe(Base, s.Matiere));
    if (libelle.isEmpty() || ListeServices->fontMetrics().horizontalAdvance(libelle) <= ListeServices->GetLargeurColonneNommee(nom))
      return texte;
    return libelle + " : " + texte;
  };
  // Asked again at each request, so a change to read-only takes effect without rebuilding the
  // list.
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  // The services to delete are those in InfosServices->Selection, which is why Selection must keep
  // it in step with the list.
  l.SurSuppression = [this](QWidget*) {
    if (InfosServices->SupprimerSelection()) Rafraichir();
  };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    // The list reports its sort column by name, and the model sorts. The refresh then shows the
    // new order and finds the selected services again.
    InfosServices->SetTri(TriDeColonneSCP(ListeServices->GetColonneTri(1)));
    Rafraichir();
  };
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    if (r != 0 || ListeServices->Canevas() == nullptr) return;
    // Columns are looked up by name because their displayed place can differ from their number.
    // Displayed columns are counted from 1 here, hence c + 1. An unknown name gives a number out
    // of range and an empty title.
    const std::uint8_t colonne = NumeroColonneSCP(ListeServices->GetNomColonneAffichee(c + 1));
    QPainter& p = *ListeServices->Canevas();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    DessinerTexteCellule(p, rect, ascMargeTitre, ascDecalage,
                         colonne < NombreColonnesSCP ? ascTexte(ascTitres[colonne]) : QString(), DT_CENTER);
  };
  // The lambdas capture c by value: it is the fixed column number, whatever the place where the
  // column is displayed.
  for (std::uint8_t c = 0; c < NombreColonnesSCP; ++c)
    l.AjouterColonne(IdentifiantsColonnesSCP[c], ascLargeurs[c], {},
                     [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
                       continuer = false;
                       Editer(c, r);
                     },
                     [this, c](TZoKCustomList*, int, int r, TListZoKDrawState etat, TRect& rect) {
                       // A selected cell keeps the usual background, so that the selection stays
                       // visible over the special colours.
                       if ((etat & gdSelected) != 0 || ListeServices->Canevas() == nullptr) {
                         Peindre(c, r, rect, true);
                         return;
                       }
                       // The background of the cell's kind, then its content.
                       if (const TLigneServiceClassePrev* ligne = LigneDe(r)) {
                         const TFondSCP fond = InfosServices->Fond(*ligne, c);
                         if (fond != TFondSCP::Normal) {
                           TJeuxCouleurs jeu;
                           TBVSkinListe::JeuxCouleursListe(ListeServices->ListeInterne(), jeu);
                           // A parent service takes the light colour of the list's colour set if
                           // there is one. Other special backgrounds, and a parent without a
                           // colour set, take the skin's list background.
                           const TColor couleur =
                               fond == TFondSCP::Pere && !jeu.EstVide()
                                   ? jeu.Claire
                                   : TBVSkinListe::CouleurFondSkinListe(ListeServices->ListeInterne());
                           ListeServices->Canevas()->fillRect(VersQRect(rect), VersQColor(couleur));
                           // The background has just been filled, so the content is drawn without
                           // one; otherwise it would cover the colour.
                           Peindre(c, r, rect, false);
                           return;
                         }
                       }
                       Peindre(c, r, rect, true);
                     },
                     {}, titre);
  for (std::uint8_t c = 0; c < NombreColonnesSCP; ++c) l.SetHintTitre(IdentifiantsColonnesSCP[c], ascTexte(ascHints[c]));
  // The list and the model are given the same starting sort, so that the marked column and the
  // order of the rows agree.
  l.SetColonneTri(1, IdentifiantsColonnesSCP[ColSCPMatiere]);
  InfosServices->SetTri(TriDeColonneSCP(IdentifiantsColonnesSCP[ColSCPMatiere]));
  // Hidden until Rafraichir finds a class to show.
  PanelFond->hide();
}

TFicheAffServiceClassePrev::~TFicheAffServiceClassePrev() = default;

QWidget* TFicheAffServiceClassePrev::ControlePrincipal() { return PanelFond; }

// Adds one pixel per column to the base widths: 635 + 11 = 646, plus what the list needs outside
// its columns. The height is left as received.
void TFicheAffServiceClassePrev::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  int largeur = ListeServices->LargeurNecessaireHorsColonnes();
  for (const int l : ascLargeurs) largeur += l + 1;
  taille.setWidth(largeur);
}

// A missing base counts as read-only, and testing it first protects the call that follows.
bool TFicheAffServiceClassePrev::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Services->ConsultationSeule();
}

void TFicheAffServiceClassePrev::Entrer() {
  // Must be set before the call, because Rafraichir returns at once while it is false.
  Entre = true;
  Rafraichir();
}

// From here on updates are ignored; the next Entrer reloads the list.
void TFicheAffServiceClassePrev::Sortir() { Entre = false; }

void TFicheAffServiceClassePrev::Actualiser(std::uint8_t) { Rafraichir(); }

// Turns a list row, title included, into a rank counted from 1. With one fixed row, row 1 gives
// rank 1, and row 0 gives rank 0 and so null. The pointer is good until the rows are rebuilt.
const TLigneServiceClassePrev* TFicheAffServiceClassePrev::LigneDe(int ligne) const {
  const int rang = ligne - ListeServices->FixedRows() + 1;
  return rang >= 1 ? InfosServices->Ligne(static_cast<std::size_t>(rang)) : nullptr;
}

const TLigneServiceClassePrev* TFicheAffServiceClassePrev::LigneChoisie(int i) const {
  // The list's selection counts its rows from 1 below the fixed ones.
  return InfosServices->Ligne(ListeServices->LigneSelectionnee(i));
}

// Reloads the list for the current class and restores the selection by service number, since a
// row's position can change.
void TFicheAffServiceClassePrev::Rafraichir() {
  if (!Entre) return;
  const std::vector<std::uint32_t>& classes = InfosAffichageClassePrev(Base).Selection;
  std::uint32_t classe = 0;
  // Takes the first selected class that still exists. With a selection of 7 and 12 where 7 is
  // gone, class 12 is shown; if none is left, the message replaces the panel.
  for (const std::uint32_t c : classes)
    if (TClassePrev::Existe(Base, c)) {
      classe = c;
      break;
    }
  LabelMessage->setVisible(classe == 0);
  if (classe == 0) {
    PanelFond->hide();
    Disposer();
    return;
  }
  PanelFond->show();
  // A copy and not a reference, because the model's selection is emptied below before these
  // numbers are compared.
  const std::vector<std::uint32_t> retenus = InfosServices->Selection;
  InfosServices->SetClassePrev(classe);
  PanelTitre->SetCaption(QStringLiteral("      ") + QString::fromStdString(TClassePrev::Nom(Base, classe)));
  const bool consultation = Consultation();
  TBVSkinListe& l = *ListeServices;
  // Options and editable columns are set again at each refresh, as the read-only state may have
  // changed since the last one.
  l.SetZoKOptions(consultation ? AvecMultiSelec : (AvecMultiSelec | AvecModification | AvecSuppression));
  // The reduced headcount and the pupil duration stay closed to editing in any mode; Editer has no
  // case for them either.
  for (std::uint8_t c = 0; c < NombreColonnesSCP; ++c)
    l.SetColonneModifiable(IdentifiantsColonnesSCP[c],
                           !consultation && c != ColSCPEffectifReduit && c != ColSCPDureeEleve);
  l.InitialiserLignes(static_cast<int>(InfosServices->NombreLignes()), 2, 0);
  l.ViderSelection();
  InfosServices->Selection.clear();
  // Ranks start at 1. If service 40 was selected in row 2 and is now fifth, row 5 is selected.
  // Services that no longer appear drop out of the selection.
  for (std::size_t p = 1; p <= InfosServices->NombreLignes(); ++p)
    if (std::find(retenus.begin(), retenus.end(), InfosServices->Ligne(p)->Service) != retenus.end()) {
      l.SelectionnerLigne(static_cast<int>(p));
      InfosServices->Selection.push_back(InfosServices->Ligne(p)->Service);
    }
  // Called explicitly to bring the button's state and caption up to date with the restored
  // selection.
  Selection();
  Disposer();
  l.Invalidate();
}

void TFicheAffServiceClassePrev::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class places the form first, since Disposer reads the resulting sizes.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  // The size setting's font (its table chosen by the application's font setting).
  for (QWidget* w : {static_cast<QWidget*>(ListeServices), static_cast<QWidget*>(ListeServices->ListeInterne())}) {
    if (w == nullptr) continue;
    QFont f = w->font();
    // Qt requires a point size above zero, hence the floor of 1.
    f.setPointSize(std::max(1, disposition.TaillePolice));
    w->setFont(f);
  }
  Disposer();
}

// Stacks title, list and button. With a panel 400 high and a title of 24, the list gets 400 - 24 -
// 33 = 343, and the button goes from 372 to 398. On a very small panel the list height stops at 0.
void TFicheAffServiceClassePrev::Disposer() {
  const int largeur = PanelFond->width(), hauteur = PanelFond->height();
  const int ht = std::max(PanelTitre->sizeHint().height(), 20);
  PanelTitre->setGeometry(0, 0, largeur, ht);
  const int hauteurListe = std::max(0, hauteur - ht - 33);
  ListeServices->setGeometry(0, ht, largeur, hauteurListe);
  // The subject and the discipline share equally the room the columns leave.
  TBVSkinListe& l = *ListeServices;
  // The base widths are put back first. Otherwise an earlier widening would count as needed width,
  // and the columns could not shrink again with the window.
  for (std::uint8_t c = 0; c < NombreColonnesSCP; ++c)
    l.SetLargeurColonneNommee(IdentifiantsColonnesSCP[c], ascLargeurs[c]);
  // If the columns need 646 of 700 pixels, 54 are left and the equal weights give 27 to both
  // columns. With nothing left over, the base widths stand.
  if (const int reste = largeur - l.LargeurNecessaire(); reste > 0) {
    TTableElargissementsColonnes elargir;
    elargir.AjouterColonne(IdentifiantsColonnesSCP[ColSCPMatiere], 1, 0);
    elargir.AjouterColonne(IdentifiantsColonnesSCP[ColSCPDiscipline], 1, 0);
    (void)elargir.Repartir(ListeServices, reste);
  }
  BtnDetailler->setGeometry(0, ht + hauteurListe + 5, 120, 26);
  LabelMessage->setGeometry(10, 0, std::max(0, width() - 20), height());
}

// Copies the list's selection to the model as service numbers, then adjusts the button. List
// selections are counted from 1, and rows without a service are skipped.
void TFicheAffServiceClassePrev::Selection() {
  std::vector<std::uint32_t> services;
  for (int i = 1; i <= ListeServices->NombreLignesSelectionnees(); ++i)
    if (const TLigneServiceClassePrev* r = LigneChoisie(i)) services.push_back(r->Service);
  InfosServices->Selection = services;
  // Splitting applies to a single service, so with none or several selected r is null and the
  // button is disabled.
  const TLigneServiceClassePrev* r = services.size() == 1 ? LigneChoisie(1) : nullptr;
  // The row must also be an active parent service, and the form must allow changes.
  BtnDetailler->setEnabled(!Consultation() && r != nullptr && r->EstPere() && InfosServices->PereActif(*r));
  // A service already detailed gets one more child service.
  BtnDetailler->SetCaption(ascTexte(r != nullptr && r->EstPere() && r->AvecFils ? "FicAffServiceClassePrevCreerSousService"
                                                                                 : "FicAffServiceClassePrevDetaillerService"));
}

// Sends a click to the model's editor for that column. The row number includes the title row,
// which LigneDe turns into null.
void TFicheAffServiceClassePrev::Editer(std::uint8_t colonne, int ligne) {
  const TLigneServiceClassePrev* r = LigneDe(ligne);
  TBVSkinListe& l = *ListeServices;
  if (r == nullptr || l.ListeInterne() == nullptr) return;
  const TLigneServiceClassePrev copie = *r;  // the rows are rebuilt after a change
  TInfosAffichageServiceClassePrev& m = *InfosServices;
  bool fait = false;
  switch (colonne) {
    case ColSCPActive: fait = m.BasculerActif(copie); break;
    case ColSCPMatiere: fait = m.EditerMatiere(copie); break;
    case ColSCPModalite: fait = m.EditerModalite(copie); break;
    case ColSCPDiscipline: fait = m.EditerDiscipline(copie); break;
    case ColSCPPonderation: fait = m.EditerPonderation(copie); break;
    // The second argument tells which duration is edited: 0 for the class, 1 for the reduced one,
    // 2 for the split one.
    case ColSCPDureeClasse: fait = m.EditerDuree(copie, 0); break;
    case ColSCPDureeReduite: fait = m.EditerDuree(copie, 1); break;
    case ColSCPDureeDedoublee: fait = m.EditerDuree(copie, 2); break;
    case ColSCPEffectif: {
      // The headcount is typed directly in the cell, so the conditions are tested before the
      // editor opens: no child services, an active parent and a form that allows changes.
      if (copie.AvecFils || !m.PereActif(copie) || Consultation()) return;
      QString texte = QString::fromStdString(m.TexteCellule(copie, ColSCPEffectif));
      TypeToucheDeValidation touche = tvAucune;
      // The editor needs the column's displayed number, which is found from its name and may
      // differ from ColSCPEffectif.
      const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(IdentifiantsColonnesSCP[colonne]));
      TSaisieCellule saisie;
      // texte goes in with the current value and comes back with what was typed. The model
      // receives it along with whether it was validated, and decides from both.
      saisie.Validee = EditerCelluleTexte(l.ListeInterne(), 0, c, ligne, 3, true, true, nullptr, touche, texte);
      saisie.Texte = texte.toStdString();
      fait = m.EditerEffectif(copie, saisie);
      break;
    }
    default: return;
  }
  // After this call the rows may have been rebuilt, so r must no longer be used. A cancelled or
  // refused edit leaves the list as it is.
  if (fait) Rafraichir();
}

// Draws one cell. avecFond is false when the caller has already filled the background. The painter
// is shared between cells, so its state is saved here and restored on both ways out.
void TFicheAffServiceClassePrev::Peindre(std::uint8_t colonne, int ligne, TRect& rect, bool avecFond) {
  const TLigneServiceClassePrev* r = LigneDe(ligne);
  if (r == nullptr || ListeServices->Canevas() == nullptr) return;
  QPainter& p = *ListeServices->Canevas();
  p.save();
  if (colonne == ColSCPActive) {
    // Drawing an empty text still paints the usual background under the picture.
    if (avecFond) DessinerTexteCellule(p, rect, ascMarge, ascDecalage, QString(), 0);
    // The picture belongs to parent services; a child's cell shows its background alone.
    if (r->EstPere()) {
      const QImage& image = InfosServices->PereActif(*r) ? ImageLigneActive : ImageLigneDesactive;
      if (!image.isNull()) p.drawImage(QPoint(rect.Left + 2, rect.Top + 2), image);
    }
    p.restore();
    return;
  }
  // The red pen applies to this cell's text and is undone by the restore at the end.
  if (colonne == ColSCPEffectif && InfosServices->EffectifEnRouge(*r)) p.setPen(Qt::red);
  const QString texte = QString::fromStdString(InfosServices->TexteCellule(*r, colonne));
  if (avecFond)
    DessinerTexteCellule(p, rect, ascMarge, ascDecalage, texte, ascFormat(colonne));
  else
    DessinerTexteCelluleSansFond(p, rect, ascMarge, ascDecalage, texte, ascFormat(colonne));
  p.restore();
}

void EnregistrerFicheAffServiceClassePrev(std::function<TNetBase*()> base) {
  // The function is copied into the factory and called when a form is created, not at
  // registration, so the form gets the base open at that moment. An empty function or a null base
  // throws, and no form is made.
  EnregistrerClasseFiche(ascClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("services des classes prévisionnelles sans base ouverte");
    // No services are passed, so the form creates and owns its own set.
    return static_cast<QWidget*>(new TFicheAffServiceClassePrev(b));
  });
}

void RetirerFicheAffServiceClassePrev() { RetirerClasseFiche(ascClasse); }

}  // namespace brevanor
