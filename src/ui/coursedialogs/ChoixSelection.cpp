#include "ui/coursedialogs/ChoixSelection.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/lists/FicheListeEdition.h"

namespace brevanor {

namespace {

constexpr int partieLargeurCase = 20, partieMargeTitre = 5, partieLargeurColonne = 200;
constexpr TColor partieFondPartition = 0x808080;

QString choixTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TDonneesRemplissages& donneesDe(TFicheSelection& f) {
  if (!f.Session->Remplissages) f.Session->Remplissages = std::make_shared<TDonneesRemplissages>();
  return *f.Session->Remplissages;
}

TPartiesIncompatibles incompatiblesDe(TFicheSelection& f) {
  TNetBase* base = donneesDe(f).Base;
  return [base](std::uint32_t partie, std::uint32_t autre) {
    return base != nullptr && TRelationPartiesDeClasse::PartiesIncompatibles(base, partie, autre);
  };
}

// The rows of the chooser: each shown calendar's whole year and its periods.
std::uint32_t lignesPeriodes(const TEtatPeriodesCours& e) {
  std::uint32_t n = 0;
  for (const TCalendrierChoix& c : e.Calendriers)
    if (c.Affiche) n += 1 + static_cast<std::uint32_t>(c.Periodes.size());
  return n;
}

}  // namespace

// ---- The application in the program

TApplicationNouveauQt::TApplicationNouveauQt(TNetBase* base, IEditeurListeReference* editeur)
    : TApplicationNouveauBase(base),
      EditeurPropre(editeur == nullptr ? std::make_unique<TEditeurListesReference>(base) : nullptr),
      Editeur(editeur == nullptr ? EditeurPropre.get() : editeur) {}

TApplicationNouveauQt::~TApplicationNouveauQt() = default;

bool TApplicationNouveauQt::FenetreParametresOuverte() { return ::brevanor::FenetreParametresOuverte() != nullptr; }

void TApplicationNouveauQt::ModifierParametre(std::string_view groupe, std::string_view page) {
  if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante()))
    a->ModifierParametre(0, std::string(groupe), std::string(page));
}

void TApplicationNouveauQt::EditerListe(std::string_view cle) {
  std::uint32_t numero = 0;
  if (Editeur != nullptr) (void)Editeur->Editer(std::string(cle), numero);
}

// ---- "Nouveau"

void InstallerChoixSelection(TFicheSelection& fiche) {
  TDonneesRemplissages& d = donneesDe(fiche);
  InstallerRemplissagesSelection(fiche.Session->Remplisseurs, *fiche.Source, d, fiche.Session->Etat);
  fiche.SurNouveau = [&fiche](std::uint8_t) { fiche.BoutonNouveauClick(); };
}

void TFicheSelection::InstallerChoix() { InstallerChoixSelection(*this); }

void TFicheSelection::BoutonNouveauClick() {
  if (!Session->Nouveau) Session->Nouveau = std::make_shared<TApplicationNouveauQt>(donneesDe(*this).Base);
  IApplicationNouveau& application = *Session->Nouveau;
  // Hidden while the editor is open: hiding would end the dialog's modal run, so it is made
  // transparent and inactive instead.
  const bool masquer = NouveauMasqueLeDialogue(SousGenre, application);
  const double opacite = windowOpacity();
  if (masquer) {
    setWindowOpacity(0);
    setEnabled(false);
  }
  const TResultatNouveau r = CreerElementSelection(SousGenre, AvecVide, application);
  if (masquer) {
    setEnabled(true);
    setWindowOpacity(opacite);
  }
  if (!r.Ouvert) return;
  std::uint32_t lignes = r.NombreLignes;
  if (r.Repreparer) {
    // The table rebuilt; the caller's columns kept when the kind is already the one asked.
    if (Session->Etat.Genre != r.Genre)
      Preparer(r.Genre, SousGenre, AvecVide, false, true);
    else
      RafraichirSelection();
    lignes = NombreElementsSelectionnes();
  }
  ReinitialiserLignes(lignes, r.LigneCourante);
}

void TFicheSelection::ReinitialiserLignes(std::uint32_t nombreLignes, std::uint32_t ligneCourante) {
  const bool visible = isVisible();
  ModalResult = 0;
  ListeSelection->ViderSelection();
  // The kit's third argument is a top row: 0 keeps the list where it is; the current row is
  // set apart, and shown.
  ListeSelection->InitialiserLignes(static_cast<int>(nombreLignes), 0, 0);
  if (TZoKCustomList* l = ListeSelection->ListeInterne(); l != nullptr && ligneCourante >= 1) {
    const int r = static_cast<int>(ligneCourante) + l->FixedRows() - 1;
    if (r < l->RowCount() && l->FixedCols() < l->ColCount()) {
      const TListCoord courante{std::max(l->Courante().X, l->FixedCols()), r};
      l->DeplacerCourante(courante.X, courante.Y, true);
      l->RendreCelluleVisible(courante);
    }
  }
  BoutonValider->setEnabled(false);
  Dimensionner(true);
  if (!visible && Session->Etat.Ctrl) show();
}

// ---- The class-part picker

void PeindreLignePartieDeClasse(TFicheSelection& fiche, TZoKCustomList* liste, int ligne, int etat, TRect& rect) {
  (void)etat;  // the picker keeps no selection: every row is drawn unselected
  QPainter* p = liste->Canevas();
  TNetBase* base = donneesDe(fiche).Base;
  TListeSelection& table = fiche.Session->Liste;
  const std::uint32_t rangListe = static_cast<std::uint32_t>(ligne - liste->FixedRows() + 1);
  if (p == nullptr || base == nullptr || !table.AllerALigne(rangListe) || table.Courante() == nullptr) return;
  const TypeLigneSelection l = *table.Courante();
  p->save();
  QFont police = PoliceKit("Arial", 8);
  police.setBold(true);
  if (l.EstPartition != 0) {
    p->setBrush(VersQColor(partieFondPartition));
    p->setPen(QColor(Qt::white));
    p->setFont(police);
    DessinerTexteCellule(*p, rect, partieMargeTitre, 0, QString::fromStdString(TPartition::GetNom(base, l.Numero)),
                         DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    p->fillRect(VersQRect(rect), Qt::white);
    if (l.Coche != 0) {
      const QImage coche = ImageParNom("CocheVerte");
      const int x = rect.Left + (partieLargeurCase - coche.width()) / 2;
      const int y = rect.Top + (rect.Hauteur() - coche.height()) / 2;
      p->drawImage(x, y, coche);
    }
    police.setItalic(l.Selectionnable == 0);
    p->setFont(police);
    p->setPen(QColor(Qt::black));
    TRect texte = rect;
    texte.Left += partieLargeurCase;
    DessinerTexteCelluleSansFond(*p, texte, 2, 0,
                                 QString::fromStdString(TAccesPartiesDeClasse::GetNomFormate(base, l.Numero, 0)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  p->restore();
}

bool TFicheSelection::ChoisirPartiesDeClasse(QWidget* controle) {
  TDonneesRemplissages& d = donneesDe(*this);
  hide();
  SetCaption(choixTexte("WinConstPartiesDeClasse") + " " +
             QString::fromStdString(d.Base != nullptr ? TAccesClasses::GetNom(d.Base, d.ClasseCourante) : std::string()));
  Preparer(SelectionParties, 0, false, false, false);
  const TPartiesIncompatibles incompatibles = incompatiblesDe(*this);
  // A click ticks or unticks a selectable part; the picker keeps no selection.
  NotificationSelection = [this, incompatibles] {
    if (ListeSelection->NombreLignesSelectionnees() == 0) return;
    BasculerPartieSelection(Session->Liste, ListeSelection->LigneSelectionnee(1), incompatibles);
    ListeSelection->ViderSelection();
    BoutonValider->setEnabled(true);
    ListeSelection->ListeInterne()->update();
  };
  CalculerPartiesSelectionnables(Session->Liste, incompatibles);
  const int colonnes = ListeSelection->ColCount();
  ListeSelection->SupprimerColonnes();
  ListeSelection->AjouterColonne(
      "1", partieLargeurColonne, {},
      [this](TZoKCustomList*, int, int, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        ValiderSelectionDepuisColonne();
      },
      [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState e, TRect& r) {
        PeindreLignePartieDeClasse(*this, l, ligne, e, r);
      });
  ListeSelection->SetZoKOptions(TZoKOptions{});
  // Beside the control: its left and the screen's height less its height, in screen
  // coordinates, with its size.
  TRect rectangle{0, 0, 0, 0};
  if (controle != nullptr) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const int hauteurEcran = ecran != nullptr ? ecran->geometry().height() : 768;
    const QPoint coin = controle->mapToGlobal(QPoint(controle->x(), hauteurEcran - controle->height()));
    rectangle = {coin.x(), coin.y(), coin.x() + controle->width(), coin.y() + controle->height()};
  }
  const int resultat = Executer(rectangle, NombreElementsSelectionnes(), {}, {}, false, 0);
  ListeSelection->SetColCount(colonnes);
  return resultat == 1;
}

// ---- The course-period chooser

void InstallerChoixPeriodesCours(TFicheSelection& fiche, std::shared_ptr<TChoixPeriodesSelection> choix) {
  fiche.ChoixPeriodes = std::move(choix);
  fiche.SetCaption(choixTexte("WinCoursPeriodes"));
  if (fiche.ChoixPeriodes && fiche.ChoixPeriodes->Etat != nullptr)
    fiche.ListeSelection->SetRowCount(static_cast<int>(lignesPeriodes(*fiche.ChoixPeriodes->Etat)));
  fiche.NotificationSelection = [&fiche] {
    if (fiche.ListeSelection->NombreLignesSelectionnees() == 0) return;
    fiche.AjouterEnleverPeriodeAuCours(fiche.ListeSelection, false,
                                       static_cast<int>(fiche.ListeSelection->LigneSelectionnee(1)) - 1, 0);
  };
}

void TFicheSelection::AjouterEnleverPeriodeAuCours(TBVSkinListe* liste, bool demandeModification, int ligne,
                                                   int colonne) {
  (void)colonne;
  const bool choix = ChoixPeriodes && ChoixPeriodes->Etat != nullptr;
  if (!demandeModification && choix && ligne >= 0)
    (void)AjouterEnleverPeriode(*ChoixPeriodes->Etat, static_cast<std::uint32_t>(ligne), ChoixPeriodes->EtatSemaines);
  if (liste != nullptr) liste->ViderSelection();
  BoutonValider->setEnabled(choix && ChoixPeriodes->SemainesValides && ChoixPeriodes->SemainesValides());
  if (liste != nullptr) liste->ListeInterne()->update();
}

}  // namespace brevanor
