/*
 * Edits one student's school year in a frame: formation, regimes, status, two flags, class, dates
 * and a ranked list of options. The widgets hold no data of their own; the values live in a model
 * that Charger replaces for the student being loaded. User actions go to the model, and Afficher
 * writes the model back into the widgets with EnAffichage raised, so that the signals this causes
 * are not taken for user input. EditerAnneeEleve runs the frame in a dialog and hands the results
 * to its caller only after acceptance.
 */
#include "ui/sheets/students/CadreAnneeEleve.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/Mef.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/sheets/students/CommunCadresEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_caefClasse{"FicheZOK_EditionAnneeEleve_RS_Classe", "Classe"};
constexpr TChaineDeRessource RS_caefDebut{"FicheZOK_EditionAnneeEleve_RS_DebutScolarite", "Date début scolarité"};
constexpr TChaineDeRessource RS_caefFin{"FicheZOK_EditionAnneeEleve_RS_FinScolarite", "Date fin scolarité"};
constexpr TChaineDeRessource RS_caefOptions{"FicheZOK_EditionAnneeEleve_RS_Options", "Options"};
constexpr const char* caefCleStatut = "FicLstEdition_RS_TitreStatutEleve";
constexpr int caefMarge = 8, caefLibelle = 112, caefChamp = 200, caefLigne = 24, caefHauteur = 19;
// 8 + 112 + 200 + 8 gives 328, which is both the width of the left panel and the x position where
// the options list begins.
constexpr int caefGauche = caefMarge + caefLibelle + caefChamp + caefMarge;
constexpr int caefHauteurRangee = 18, caefHauteurTitre = 34, caefTaillePolice = 3;

QString caefTraduit(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The program's subject chooser: the kit's picker over the subjects in label order (the empty
// subject first, which removes the option), titled "FicMatieMatieres".
bool caefChoisirMatiere(TNetBase* base, const TRect& ancre, std::uint32_t& matiere) {
  std::vector<std::uint32_t> matieres;
  (void)TMatiere::PourChaque(base, 3, [&](std::uint32_t m, const TypeMatiere&) {
    matieres.push_back(m);
    // The visitor answers false so that the walk continues and gathers the whole list. The item
    // numbers used below are positions in this vector.
    return false;
  });
  if (matieres.empty()) return false;
  const TSaisie saisie;
  const int choix = saisie.ChoisirAvecTexte(
      caefTraduit("FicMatieMatieres"), static_cast<int>(matieres.size()), -1, -1, ancre,
      [base, &matieres](TBVSelec*, int, int item, int&, QFont&) {
        return item >= 0 && static_cast<std::size_t>(item) < matieres.size()
                   ? QString::fromStdString(TMatiere::LibelleDe(base, matieres[static_cast<std::size_t>(item)]))
                   : QString();
      });
  // A negative choice, as when the picker is left without choosing, leaves matiere as the caller
  // set it.
  if (choix < 0 || static_cast<std::size_t>(choix) >= matieres.size()) return false;
  matiere = matieres[static_cast<std::size_t>(choix)];
  return true;
}

}  // namespace

TCadreEditAnneeEleve::TCadreEditAnneeEleve(QWidget* parent)
    : TBVSkinFrame(parent), Modele(std::make_unique<TModeleAnneeEleve>(nullptr)) {
  setObjectName("TCadreEditAnneeEleve");
  resize(Largeur, Hauteur);
  PanelGauche = new QWidget(this);
  PanelGauche->setObjectName("PanelGauche");
  PanelGauche->setGeometry(0, caefMarge, caefGauche, Hauteur - caefMarge);
  // Rows get a size but no position. Charger stacks them once it knows which ones are shown.
  const auto rangee = [this](const char* nom, int hauteur = caefLigne) {
    auto* p = new QWidget(PanelGauche);
    p->setObjectName(nom);
    p->resize(caefGauche, hauteur);
    return p;
  };
  const auto libelle = [](QWidget* p, const char* nom, const QString& texte, int y = 0) {
    auto* l = new TBVLabel(p);
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(caefMarge, y + 2, caefLibelle, caefHauteur - 2);
    return l;
  };
  // The combo is the return value, so the button comes back through the reference. With the
  // constants above the combo spans x 120 to 296 and the button 300 to 320, which leaves a gap of
  // 4 inside the 200 wide field.
  const auto liste = [](QWidget* p, const char* nom, const char* bouton, TBVbsSkinButton*& b) {
    auto* c = new TBVbsSkinComboBox(p);
    c->setObjectName(nom);
    c->setGeometry(caefMarge + caefLibelle, 0, caefChamp - 24, caefHauteur);
    b = BoutonReferenceEleve(p, bouton);
    b->setGeometry(caefMarge + caefLibelle + caefChamp - 20, 0, 20, caefHauteur);
    return c;
  };
  // A check box sits directly on PanelGauche without a row panel, which is why Charger has to
  // shift it to the field column itself.
  const auto caseACocher = [this](const char* nom, const char* cle) {
    auto* c = new TBVSkinCheckBox(PanelGauche);
    c->setObjectName(nom);
    c->SetCaption(caefTraduit(cle));
    c->resize(caefChamp, caefLigne - 4);
    return c;
  };
  PanelFormation = rangee("PanelFormation");
  LabelFormationAC = libelle(PanelFormation, "LabelFormationAC", caefTraduit("FicAffInfosEleveIdentFormation"));
  CBFormationAC = liste(PanelFormation, "CBFormationAC", "BtnFormationAC", BtnFormationAC);
  CBEleveRedoublant = caseACocher("CBEleveRedoublant", "FicAffInfosEleveIdentEleveRedoublant");
  PanelRegime = rangee("PanelRegime");
  LabelRegime = libelle(PanelRegime, "LabelRegime", caefTraduit("FicAffInfosEleveIdentRegime"));
  CBRegime = liste(PanelRegime, "CBRegime", "BtnRegime", BtnRegime);
  PanelRegimeSortie = rangee("PanelRegimeSortie");
  LabelRegimeSortie = libelle(PanelRegimeSortie, "LabelRegimeSortie", caefTraduit("FicAffInfosEleveIdentRegimeSortie"));
  CBRegimeSortie = liste(PanelRegimeSortie, "CBRegimeSortie", "BtnRegimeSortie", BtnRegimeSortie);
  PanelStatut = rangee("PanelStatut");
  LabelStatut = libelle(PanelStatut, "LabelStatut", caefTraduit("FicAffInfosEleveIdentStatut"));
  CBStatut = liste(PanelStatut, "CBStatut", "BtnStatut", BtnStatut);
  CBEleveAdhereTransport = caseACocher("CBEleveAdhereTransport", "FicAffInfosEleveIdentEleveTransport");
  PanelInfosAnneeClasse = rangee("PanelInfosAnneeClasse");
  LabelInfoAnneeClasse =
      libelle(PanelInfosAnneeClasse, "LabelInfoAnneeClasse", QString::fromStdString(TexteRessource(RS_caefClasse)));
  ZokPanelClasse = new TChampCadre(PanelInfosAnneeClasse);
  ZokPanelClasse->setObjectName("ZokPanelClasse");
  ZokPanelClasse->setGeometry(caefMarge + caefLibelle, 0, 120, caefHauteur);
  // Two lines share this row, 48 high in all, with the end date placed at y 24.
  PanelDatesScolarite = rangee("PanelDatesScolarite", 2 * caefLigne);
  LabelDebutScolarite =
      libelle(PanelDatesScolarite, "LabelDebutScolarite", QString::fromStdString(TexteRessource(RS_caefDebut)));
  LabelFinScolarite =
      libelle(PanelDatesScolarite, "LabelFinScolarite", QString::fromStdString(TexteRessource(RS_caefFin)), caefLigne);
  PanelDebutScolarite = new TBVbsSkinDateEdit(PanelDatesScolarite);
  PanelDebutScolarite->setObjectName("PanelDebutScolarite");
  PanelDebutScolarite->setGeometry(caefMarge + caefLibelle, 0, 90, caefHauteur);
  PanelFinScolarite = new TBVbsSkinDateEdit(PanelDatesScolarite);
  PanelFinScolarite->setObjectName("PanelFinScolarite");
  PanelFinScolarite->setGeometry(caefMarge + caefLibelle, caefLigne, 90, caefHauteur);

  // The options list: three named columns, the first fixed, one row per rank.
  BVListeOptions = new TBVSkinListe(this);
  BVListeOptions->setObjectName("BVListeOptions");
  BVListeOptions->SupprimerColonnes();
  BVListeOptions->SetFixedRows(1);
  BVListeOptions->SetScrollBars(ssNone);  // every rank shows
  // One painter serves the heading and the ranks; PeindreOption tells them apart by the row
  // number.
  const auto peintre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) { PeindreOption(c, r, rect); };
  const auto modifier = [this](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
    // The cell editor is refused in all cases, since the value comes from the chooser and not from
    // typing.
    continuer = false;
    // With one fixed row, grid row 1 is rank 1 and row 3 is rank 3. The heading gives 0 and is
    // turned away by the next test.
    const int rang = r - l->FixedRows() + 1;
    if (rang < 1) return;
    std::uint32_t matiere = 0;
    // Beside a third of the screen's width, at two thirds of its height, 110 by 300.
    const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // On a screen of 1920 by 1080 the anchor runs from 640, 720 to 750, 1020. Without a primary
    // screen the empty rectangle gives a width and height of 0, so the anchor starts at the
    // origin.
    const int gauche = ecran.width() / 3, haut = (ecran.height() / 3) * 2;
    // Installed services bring their own chooser; the local picker is the fallback.
    const bool choisie = ServicesFichesElevesInstalles()
                             ? ServicesFichesEleves().ChoisirMatiere(gauche, haut, gauche + 110, haut + 300, matiere)
                             : caefChoisirMatiere(Base, TRect{gauche, haut, gauche + 110, haut + 300}, matiere);
    if (choisie && matiere != 0)
      Modele->ChoisirMatiereOption(rang, matiere);
    BVListeOptions->update();
  };
  // These widths are provisional, as Charger replaces them with those computed for the font size.
  BVListeOptions->AjouterColonne("1", 50, {}, modifier, peintre, {}, peintre);
  BVListeOptions->AjouterColonne("2", 70, {}, modifier, peintre, {}, peintre);
  BVListeOptions->AjouterColonne("3", 100, {}, modifier, peintre, {}, peintre);
  // The rank column is put first before one column is fixed, so that it is the one that stays in
  // place.
  BVListeOptions->SetRangColonne("1", 1);
  BVListeOptions->SetFixedCols(1);
  BVListeOptions->SetZoKOptions(AvecModification);
  BVListeOptions->ListeInterne()->Editable = true;
  BVListeOptions->SurModification = [this](QWidget*) { Modele->SignalerModificationOptions(); };
  BVListeOptions->SurCreation = [](QWidget*) { return true; };

  // The handlers.
  const auto combo = [this](TBVbsSkinComboBox* c, void (TModeleAnneeEleve::*choisir)(int)) {
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this, c, choisir](int) {
      if (!EnAffichage) (Modele.get()->*choisir)(c->currentIndex());
    });
  };
  combo(CBFormationAC, &TModeleAnneeEleve::ChoisirFormation);
  combo(CBRegime, &TModeleAnneeEleve::ChoisirRegime);
  combo(CBRegimeSortie, &TModeleAnneeEleve::ChoisirRegimeSortie);
  combo(CBStatut, &TModeleAnneeEleve::ChoisirStatut);
  using R = TModeleAnneeEleve::Reference;
  BtnFormationAC->OnClick = [this](QWidget*) { ChoisirReference(R::Formation); };
  BtnRegime->OnClick = [this](QWidget*) { ChoisirReference(R::Regime); };
  BtnRegimeSortie->OnClick = [this](QWidget*) { ChoisirReference(R::RegimeSortie); };
  BtnStatut->OnClick = [this](QWidget*) { ChoisirReference(R::Statut); };
  CBEleveRedoublant->OnClick = [this](QWidget*) {
    // An entry still open elsewhere is ended first. When that call answers true, the click is not
    // passed to the model.
    if (EnAffichage || TerminerSaisieEnCours(false)) return;
    Modele->ChoisirRedoublant(CBEleveRedoublant->Checked());
  };
  CBEleveAdhereTransport->OnClick = [this](QWidget*) {
    if (EnAffichage || TerminerSaisieEnCours(false)) return;
    Modele->ChoisirTransport(CBEleveAdhereTransport->Checked());
  };
  PanelDebutScolarite->OnChange = [this](QWidget*) {
    // The model decides whether the date calls for a redisplay. Both dates are then rewritten from
    // the model, not just the one typed.
    if (!EnAffichage && Modele->SaisirDateDebut(PanelDebutScolarite->Date())) Afficher();
  };
  PanelFinScolarite->OnChange = [this](QWidget*) {
    if (!EnAffichage && Modele->SaisirDateFin(PanelFinScolarite->Date())) Afficher();
  };
  // Clearing a date goes through its own handler and is followed by a redisplay without condition,
  // unlike a typed date.
  SurSupprDateEleve(PanelDebutScolarite, [this] {
    Modele->EffacerDateDebut();
    Afficher();
  });
  SurSupprDateEleve(PanelFinScolarite, [this] {
    Modele->EffacerDateFin();
    Afficher();
  });
  ZokPanelClasse->SurRelache = [this] { EditerClasse(); };
}

TCadreEditAnneeEleve::~TCadreEditAnneeEleve() = default;

// The order is that of the screen from top to bottom. Charger pairs it position by position with
// its visibles array, so a row added or moved here has to be added or moved there too.
std::vector<QWidget*> TCadreEditAnneeEleve::Rangees() const {
  return {PanelFormation, CBEleveRedoublant, PanelRegime,           PanelRegimeSortie,
          PanelStatut,    CBEleveAdhereTransport, PanelInfosAnneeClasse, PanelDatesScolarite};
}

// The result says whether the model could load the student. The frame is laid out and filled in
// either case.
bool TCadreEditAnneeEleve::Charger(TNetBase* base, std::uint32_t eleve, const TOptionsEleve& options,
                                   std::uint8_t genreAnnee, std::int32_t nombreOptions) {
  Base = base;
  // A new model drops whatever was edited for the previous student.
  Modele = std::make_unique<TModeleAnneeEleve>(base);
  const bool existe = Modele->Charger(eleve, options, genreAnnee, nombreOptions);
  IServicesFichesEleves& s = ServicesFichesEleves();
  const TLignesAnneeEleve l = LignesAnneeEleve(
      {s.GestionAnneePrecedente(), s.GestionTransportScolaire(), s.GestionPermanence(), s.GestionScolarite(),
       s.GestionStatutEleve()},
      Modele->AnneeEdition);
  // The formation row does not depend on a setting. The other seven follow what LignesAnneeEleve
  // decides from the enabled features and the edited year.
  const bool visibles[] = {true, l.Redoublant, l.Regime, l.RegimeSortie, l.Statut, l.Transport, l.Classe, l.Dates};
  int y = 0;
  const std::vector<QWidget*> rangees = Rangees();
  const bool actif = !ConsultationCadres();
  // Hidden rows are skipped without advancing y, so they leave no gap. With all eight shown the
  // height is seven times 24 plus 48, that is 216; without the transport box it is 192.
  for (std::size_t i = 0; i < rangees.size(); ++i) {
    QWidget* r = rangees[i];
    r->setVisible(visibles[i]);
    r->setEnabled(actif);
    if (!visibles[i]) continue;
    // Check boxes start at x 120, in line with the fields, while row panels start at 0 and contain
    // their own offset.
    r->move(r == CBEleveRedoublant || r == CBEleveAdhereTransport ? caefMarge + caefLibelle : 0, y);
    y += r == CBEleveRedoublant || r == CBEleveAdhereTransport ? caefLigne : r->height();
  }
  PanelGauche->resize(caefGauche, y);
  BVListeOptions->setEnabled(actif);
  // The options list at the font size's widths, as high as its rows.
  const TLargeursOptions largeurs = LargeursColonnesOptions(caefTaillePolice);
  BVListeOptions->SetLargeurColonneNommee("1", largeurs.Rang);
  BVListeOptions->SetLargeurColonneNommee("2", largeurs.Code);
  BVListeOptions->SetLargeurColonneNommee("3", largeurs.Libelle);
  // Has to run before the list is measured, because it sets the row count and row heights that the
  // needed height depends on.
  Afficher();
  const int largeurListe = BVListeOptions->LargeurNecessaire();
  const int hauteurListe = BVListeOptions->HauteurNecessaire();
  BVListeOptions->setGeometry(caefGauche, caefMarge, largeurListe, hauteurListe);
  // The taller side decides the height. With all rows shown the left side ends at 8 + 216 = 224,
  // so a list needing 124 gives a frame of 224 + 26 = 250.
  resize(caefGauche + largeurListe + caefMarge, std::max(hauteurListe, PanelGauche->y() + y) + 26);
  return existe;
}

void TCadreEditAnneeEleve::Afficher() {
  // The previous value is kept and put back at the end, so a nested call does not lower the flag
  // while the outer one is still filling widgets.
  const bool garde = std::exchange(EnAffichage, true);
  CBEleveRedoublant->SetEtat(Modele->Annee().Redoublant != 0 ? cbChecked : cbUnchecked);
  // Refilling a combo changes its current index and fires the signal connected in the constructor.
  // Without the flag the model would be overwritten by its own display.
  RemplirComboEleve(CBRegime, Modele->Regimes, Modele->ItemRegime());
  RemplirComboEleve(CBFormationAC, Modele->Formations, Modele->ItemFormation());
  RemplirComboEleve(CBRegimeSortie, Modele->RegimesSortie, Modele->ItemRegimeSortie());
  RemplirComboEleve(CBStatut, Modele->Statuts, Modele->ItemStatut());
  CBEleveAdhereTransport->SetEtat(Modele->Eleve.AdhesionTransport != 0 ? cbChecked : cbUnchecked);
  // isVisibleTo asks whether the list would show if the frame did. The rows are therefore prepared
  // while the dialog is still closed, when isVisible would answer false.
  if (BVListeOptions->isVisibleTo(this)) {
    BVListeOptions->ViderSelection();
    // One heading row comes on top of the ranks: 5 options give 6 rows, row 0 at 34 high and rows
    // 1 to 5 at 18.
    BVListeOptions->SetRowCount(1 + Modele->NombreOptions);
    BVListeOptions->SetHauteurLigne(0, caefHauteurTitre);
    for (int r = 1; r <= Modele->NombreOptions; ++r) BVListeOptions->SetHauteurLigne(r, caefHauteurRangee);
  }
  ZokPanelClasse->SetTexte(LireTexteCourt(&Modele->Annee().NomClasse));
  const double aujourdhui = AujourdhuiFichesEleves(Base);
  AfficherDateEleve(PanelDebutScolarite, Modele->Annee().DateDebutScolarite, aujourdhui);
  AfficherDateEleve(PanelFinScolarite, Modele->Annee().DateFinScolarite, aujourdhui);
  EnAffichage = garde;
}

// Paints a cell straight from the model, so repainting the list is enough to show a changed
// option.
void TCadreEditAnneeEleve::PeindreOption(int colonne, int ligne, TRect& rect) {
  TZoKCustomList* l = BVListeOptions->ListeInterne();
  QPainter* p = l->Canevas();
  if (p == nullptr) return;
  // The painter's column counts from 0 and the name lookup from 1. Working with the name keeps the
  // content right whatever place the column is displayed in.
  const std::string nom = BVListeOptions->GetNomColonneAffichee(colonne + 1);
  const QRect zone = VersQRect(rect);
  // The bold font and the pen are undone by the restore at the end, so they do not carry over to
  // the next cell.
  p->save();
  QFont police = p->font();
  p->setPen(VersQColor(clWindowText));
  if (ligne == 0) {
    police.setBold(true);
    p->setFont(police);
    const QString titre = nom == "1"   ? QString::fromStdString(TexteRessource(RS_caefOptions))
                          : nom == "2" ? caefTraduit("WinConstCode")
                                       : caefTraduit("WinConstLibelle");
    p->drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, titre);
  } else {
    const std::int32_t rang = ligne - l->FixedRows() + 1;
    const std::uint32_t matiere = Modele->OptionDuRang(rang);
    QString texte;
    // The rank is drawn even when no subject is set for it, so an unused rank still shows its
    // number beside two blank cells.
    if (nom == "1") {
      police.setBold(true);
      p->setFont(police);
      texte = QString::number(rang);
    } else if (matiere != 0) {
      texte = QString::fromStdString(nom == "2" ? TMatiere::GetCode(Base, matiere) : TMatiere::LibelleDe(Base, matiere));
    }
    p->drawText(zone, Qt::AlignCenter, texte);
  }
  p->restore();
}

// Turns a rank back into a grid row, the reverse of the painter's calculation: with one fixed row,
// rank 3 is row 1 + 3 - 1 = 3. The column is looked up by its rank in the list.
void TCadreEditAnneeEleve::ModifierOption(std::int32_t rang) {
  TZoKCustomList* l = BVListeOptions->ListeInterne();
  (void)l->EditerCelluleCourante({BVListeOptions->NumeroColonneDeRang(2), l->FixedRows() + rang - 1});
}

void TCadreEditAnneeEleve::ChoisirReference(TModeleAnneeEleve::Reference genre) {
  if (TerminerSaisieEnCours(false)) return;
  using R = TModeleAnneeEleve::Reference;
  TNetGenre* table = nullptr;
  std::string cle;
  // The genre selects both the table to open and the key of the window's title, while the part
  // after the switch is common to the four.
  switch (genre) {
    case R::Formation: table = TMEF::Table(Base); cle = "FicLstEditionFormation"; break;
    case R::Regime: table = TListeLibellee::Table(GenreRegime, Base); cle = "FicLstEditionRegimes"; break;
    case R::RegimeSortie: table = TRegimeSortie::Table(Base); cle = "FicLstEditionRegimesSortie"; break;
    case R::Statut: table = TListeLibellee::Table(GenreStatutEleve, Base); cle = caefCleStatut; break;
  }
  std::uint32_t numero = 0;
  // Without a choice the model's lists are still filled again, so the redisplay works from the
  // tables as they stand after the window has closed.
  if (EditerReferenceEleve(table, cle, numero)) Modele->ChoisirReference(genre, numero);
  else Modele->RemplirListes();
  Afficher();
}

// The field is edited in place, starting from the class name held by the model and limited to
// LongueurClasse. A refused edit leaves the model unchanged.
void TCadreEditAnneeEleve::EditerClasse() {
  TerminerSaisieEnCours(false);
  std::string texte = LireTexteCourt(&Modele->Annee().NomClasse);
  bool suite = false;
  if (!EditerChampCadre(ZokPanelClasse, static_cast<int>(TModeleAnneeEleve::LongueurClasse), texte, suite)) return;
  Modele->SaisirClasse(texte);
  Afficher();
}

bool EditerAnneeEleve(TNetBase* base, std::uint32_t eleve, const TOptionsEleve& options, std::uint8_t genreAnnee,
                      std::int32_t nombreOptions, TypeEleve& copie, bool& modifie, TChangementsOptions& changements) {
  // Student 0 or one absent from the base opens no dialog and leaves the output arguments alone.
  if (eleve == 0 || !TEleve::Existe(base, eleve)) return false;
  // This model is never loaded. It gets just the student and the year so that it can compose the
  // dialog's title; the frame edits with its own.
  TModeleAnneeEleve titre(base);
  titre.NumeroEleve = eleve;
  titre.AnneeEdition = genreAnnee;
  // The results wait in these locals, which the callbacks fill by reference, so a dialog that is
  // not accepted cannot alter the caller's variables.
  TypeEleve lue;
  bool marque = false;
  TChangementsOptions difference;
  const bool accepte = ExecuterCadreEnDialogue<TCadreEditAnneeEleve>(
      base, QString::fromStdString(titre.Titre()),
      [&](TCadreEditAnneeEleve& cadre, TTransactionCadre&) {
        (void)cadre.Charger(base, eleve, options, genreAnnee, nombreOptions);
        // Follows the loading because Charger resizes the frame to the rows and options it shows.
        AjusterDialogueAuCadreEleve(&cadre);
      },
      [&](TCadreEditAnneeEleve& cadre) {
        TModeleAnneeEleve& m = cadre.ModeleCadre();
        lue = m.Eleve;
        marque = m.Modifie;
        difference = m.Lire();
        // The changes are sent inside the acceptance callback, and its answer is the result of the
        // sending. The year is taken from the model, not from the argument.
        return EnvoisAnneeEleve(base, eleve, m.AnneeEdition, lue, marque, difference);
      },
      TexteEleveExistant());
  if (!accepte) return false;
  // Reached only after acceptance, so the copy, the modified mark and the option changes are
  // handed over together.
  copie = lue;
  modifie = marque;
  changements = difference;
  return true;
}

}  // namespace brevanor
