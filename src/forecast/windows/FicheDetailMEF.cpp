/*
 * Shows the service rows of the MEFs held in the session's MEFsDuDetail and lets the user edit
 * them in place. User actions go through Edition, which asks its questions through an
 * IServicesDetailMEF and tells whether anything changed; a change then leads to Rafraichir.
 * Rafraichir rebuilds LignesMEF, takes the sorted row pointers into Affichees, restores the
 * selection and lays the window out. Painting and editing find their row through LigneDe or
 * LigneChoisie, which both index Affichees. Nothing is refreshed before Entrer or after Sortir.
 */
#include "forecast/windows/FicheDetailMEF.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/reference/OutilDuree.h"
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
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/coursedialogs/FicheMatieresRemplacement.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"

namespace brevanor {

namespace {

constexpr const char* fdmClasse = "TFicheDetailMEF";
constexpr int fdmMarge = 3, fdmDecalage = 2;
// Indexed by column number, so the order must follow the column constants. The class title serves
// both column 6 and column 9, and the divided-class title both 8 and 10; the group title above
// tells them apart. The empty first entry belongs to a column headed by a picture.
constexpr const char* fdmTitres[NombreColonnesDetailMEF] = {
    "",                        "FicDetailMefPrvMatiere", "FicDetailMefPrvDisciplineMatiere", "FicDetailMefPrvEffectif",
    "FicDetailMefPrvPonderation", "FicDetailMefPrvME",   "FicDetailMefPrvClas",              "FicDetailMefPrvMnMx",
    "FicDetailMefPrvDdb",      "FicDetailMefPrvClas",    "FicDetailMefPrvDdb",               "FicDetailMEFRed",
    "FicDetailMEFElRed",       "FicDetailMefEleveCourt"};

QString fdmTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Gives the horizontal alignment of a data cell: 0 is left for the two name columns, the election
// mode is centred, and the remaining columns, mostly figures, go to the right.
int fdmFormat(std::uint8_t colonne) {
  if (colonne == ColDetailMatiere || colonne == ColDetailDiscipline) return 0;
  if (colonne == ColDetailModalite) return static_cast<int>(DT_CENTER);
  return static_cast<int>(DT_RIGHT);
}

// The kit's services: the shared list services for consultation, messages, the duration
// chooser over the list's cell (the steps of one day offered).
class TServicesDetailMEFKit : public IServicesDetailMEF {
 public:
  // Both pointers are kept without ownership, so the base and the anchor control must live as long
  // as this object.
  TServicesDetailMEFKit(TNetBase* base, QWidget* ancre) : Base(base), Ancre(ancre) {}
  bool ConsultationSeule() override { return Kit.ConsultationSeule(); }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  void Bip() override { QApplication::beep(); }
  void SignalerModification() override { SignalerModificationBaseCourante(); }
  bool Question(const std::string& texte, bool afficher) override { return Kit.Question(texte, afficher); }
  std::string NomBaseAdministrative() override {
    // Without registered group services the interface's own default name is used, so a caller gets
    // a name in both cases.
    const IServicesGroupesDonnees* s = ServicesGroupesDonnees();
    return s != nullptr ? s->NomBaseAdministrative(0) : IServicesDetailMEF::NomBaseAdministrative();
  }
  bool ConfirmerSuppressionInutilises(bool& tous) override {
    return Kit.ConfirmationAvecCase(fdmTexte("FicDetailMEFConfirmerSuppression").toStdString(),
                                    fdmTexte("FicDetailMEFTousLesMEFs").toStdString(), tous, true);
  }
  // The choice runs from 0 to one less than the number of steps in a day: with 48 steps a day,
  // from 0 to 47. The lower bound of 0 keeps the range valid if the conversion gives no step. The
  // anchor's rectangle is converted to screen coordinates because the chooser is placed on the
  // screen and not inside the list.
  std::int32_t ChoisirPas(const char* titre, std::int32_t courant) override {
    const std::int32_t n = TOutilDuree::DureeVersPas(*Base->Contexte(), TDuree(1.0));
    const QPoint coin = Ancre->mapToGlobal(QPoint(0, 0));
    const TRect ancre{coin.x(), coin.y(), coin.x() + Ancre->width(), coin.y() + Ancre->height()};
    return TSaisie().Choisir(fdmTexte(titre), 0, std::max(0, n - 1), courant, courant, ancre);
  }
  // Over a rectangle at a third of the screen's width and two thirds of its height.
  static TRect Rectangle() {
    // The fixed size stands in when no screen is present. On a 1920 by 1080 screen the rectangle
    // is 640, 720, 750, 1020: the division comes before the doubling, so y stays a whole multiple
    // of a third.
    const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                     : QRect(0, 0, 1024, 768);
    const int x = ecran.width() / 3, y = 2 * (ecran.height() / 3);
    return {x, y, x + 110, y + 300};
  }
  // The base's empty subject is taken out of the list first, so it cannot be offered. The dialog
  // can return several subjects but just the first is used, and the argument is left as it was
  // when the user cancels or picks none.
  bool ChoisirMatiere(std::uint32_t& matiere) override {
    TSourceSelectionBase toutes(Base);
    std::vector<std::uint32_t> matieres = toutes.Elements(GenreSourceMatieres);
    std::erase(matieres, toutes.Vide(GenreSourceMatieres));
    std::vector<std::uint32_t> choisies;
    if (!ChoisirMatieresRemplacementDialogue(Base, matieres, false, choisies) || choisies.empty()) return false;
    matiere = choisies.front();
    return true;
  }
  bool ChoisirPonderation(std::uint32_t& ponderation) override {
    std::vector<std::pair<std::uint32_t, bool>> lignes;
    if (TNetGenre* t = TPonderation::Table(Base))
      for (const std::uint32_t n : NumerosSelonIndex(t, 0)) lignes.emplace_back(n, false);
    // The namespace must be written out: inside this method the bare name would find the member
    // itself and hide the free function. Success needs both the return value 1 and a non-zero
    // weighting. The list stays empty when the base has no weighting table.
    return brevanor::ChoisirPonderation(Base, lignes, false, Rectangle(), ponderation) == 1 && ponderation != 0;
  }
  bool ChoisirDiscipline(std::uint32_t& discipline) override {
    if (!brevanor::ChoisirDiscipline(Base, Ancre)) return false;
    // The dialog answers with a boolean alone; the discipline picked is then read back as the
    // current number of its genre. This must therefore come straight after the dialog, before
    // anything moves that current number.
    discipline = NumeroCourantGenre(GenreDiscipline, Base);
    return discipline != 0;
  }
  bool ChoisirModalite(std::uint32_t& modalite) override {
    std::uint8_t code = 0;
    if (!ChoisirModaliteDElection(code)) return false;
    modalite = code;
    return true;
  }
  // The options are a mask of hidden columns, the reverse of the boxes: a ticked box means a clear
  // bit. Unticking the election mode alone gives exactly MasquerModaliteDetail. The mask is
  // rebuilt from zero on OK, so a bit outside these three would be lost, and it is not touched on
  // cancel.
  bool ChoisirColonnes(std::uint8_t& options) override {
    std::unique_ptr<TBVSkinBoiteDeDialogueNCheckBox> d(TBVSkinBoiteDeDialogueNCheckBox::Creer(
        nullptr, nullptr, BoutonBD(BVBOK) | BoutonBD(BVBCancel), fdmTexte("FicDetailMEFParametrageListeService")));
    INCheckBox& n = CommeNCheckBox(d.get());
    n.SetLargeur(320);
    n.SetMessage(fdmTexte("FicDetailMEFChoisirColonnes"));
    std::string gep;
    // A label whose format cannot be filled in must not prevent the dialog from opening, so a
    // failure falls back to the text without the administration's name.
    try {
      TraduireFormat("FicDetailMEFCBHeuresGEP", {TArgFormat(NomBaseAdministrative())}, gep);
    } catch (const std::exception&) {
      gep = TraduireOuCle("FicDetailMEFCBHeuresGEP");
    }
    n.AjouterCheckBox(fdmTexte("FicDetailMEFCBPonderation"), 0, QStringLiteral("Pond"), 1,
                      (options & MasquerPonderationDetail) == 0);
    n.AjouterCheckBox(fdmTexte("FicDetailMEFCBModalite"), 0, QStringLiteral("ME"), 2, (options & MasquerModaliteDetail) == 0);
    n.AjouterCheckBox(QString::fromStdString(gep), 0, QStringLiteral("GEP"), 3, (options & MasquerGEPDetail) == 0);
    if (d->Executer() != BVBOK) return false;
    // Boxes are read back by the identifiers given when they were added, so those strings must
    // match the ones above exactly.
    options = static_cast<std::uint8_t>((n.EstCoche(QStringLiteral("Pond")) ? 0 : MasquerPonderationDetail) |
                                        (n.EstCoche(QStringLiteral("ME")) ? 0 : MasquerModaliteDetail) |
                                        (n.EstCoche(QStringLiteral("GEP")) ? 0 : MasquerGEPDetail));
    return true;
  }
  // The two choices are radio buttons, so exactly one starts checked, according to the incoming
  // value. The choice is written back even when the answer is No; the caller has to test the
  // result before using it.
  bool ConfirmerDeuxChoix(const std::string& texte, const std::string& premier, const std::string& second,
                          bool& premierChoisi) override {
    TypeTableauCheckBox choix{};
    choix[0].Texte = QString::fromStdString(premier), choix[0].Coche = premierChoisi;
    choix[1].Texte = QString::fromStdString(second), choix[1].Coche = !premierChoisi;
    const int r = AfficherMessageNRadioButton(QString(), QString::fromStdString(texte), choix, 2, true, MDBYes | MDBNo, 1);
    premierChoisi = choix[0].Coche;
    return r == mrYes;
  }

 private:
  TNetBase* Base;
  QWidget* Ancre;
  TServicesModificationsListesKit Kit;
};

}  // namespace

// The caller owns the result and must keep the anchor control alive for as long as it is used.
std::unique_ptr<IServicesDetailMEF> CreerServicesDetailMEFKit(TNetBase* base, QWidget* ancre) {
  return std::make_unique<TServicesDetailMEFKit>(base, ancre);
}

// The controls are created with this window or its panel as parent, so Qt deletes them with it and
// the raw pointers need no delete.
TFicheDetailMEF::TFicheDetailMEF(TNetBase* base, QWidget* parent, IServicesDetailMEF* services)
    : TFormAffichageZOK(parent),
      PanelFondDetailMef(new TBVSkinPanel(this)),
      PanelFondTitreMef(new TBVSkinPanelTitre(PanelFondDetailMef)),
      ListeDetailMef(new TBVSkinListe(PanelFondDetailMef)),
      BtnCreerSousService(new TBVbsSkinButton(PanelFondDetailMef)),
      BtnSupprimer(new TBVbsSkinButton(PanelFondDetailMef)),
      Base(base) {
  // Services passed in stay the caller's and must outlive the window. The kit's own are held in
  // ServicesKit, declared before Edition so that it is destroyed after it: Edition is given just
  // the raw pointer.
  if (services == nullptr) {
    ServicesKit = std::make_unique<TServicesDetailMEFKit>(base, ListeDetailMef);
    services = ServicesKit.get();
  }
  Edition = std::make_unique<TEditionDetailMEF>(base, services);
  ImageLigneActive = ChargerImageRessource(TClasseGraphique::Png, "LigneActive");
  ImageLigneDesactive = ChargerImageRessource(TClasseGraphique::Png, "LigneDesactive");
  ImageMultiSelection = ChargerImageRessource(TClasseGraphique::Png, "ModifEnMultiSelection");
  BtnCreerSousService->OnClick = [this](QWidget*) { CreerSousServices(); };
  BtnSupprimer->OnClick = [this](QWidget*) {
    // A false answer means nothing was changed, so the rows need no rebuilding. The other handlers
    // follow the same pattern.
    if (Edition->SupprimerServicesInutilises()) Rafraichir(true, true);
  };
  resize(700, 400);
  PanelFondDetailMef->BevelOuter = bvNone;
  PanelFondTitreMef->SetTypeTitre(TT_Principal);
  BtnSupprimer->SetCaption(fdmTexte("FicDetailMEFSupprimer"));
  TBVSkinListe& l = *ListeDetailMef;
  // Two title rows to begin with; Rafraichir raises this to three when the creation row is shown.
  l.SetFixedRows(2);
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(16);
    interne->LibelleCreationCourt = fdmTexte("FicDetailMEFCreationCourt");
    interne->LibelleCreationLong = fdmTexte("FicDetailMEFCreationLong");
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) {
    // A title row cannot stay selected.
    TBVSkinListe& liste = *ListeDetailMef;
    // A selection with no row behind it is cleared like a title row. The buttons are updated after
    // the clearing so that they reflect what is really left selected.
    if (liste.NombreLignesSelectionnees() > 0) {
      const TLigneDetailMEF* r = LigneChoisie(1);
      if (r == nullptr || r->EstTitre()) liste.ViderSelection();
    }
    MettreAJourBoutons();
  };
  l.SurSuppression = [this](QWidget*) {
    const TLigneDetailMEF* r = LigneChoisie(1);
    if (r == nullptr) return;
    // The row is copied because Rafraichir replaces the rows the pointer leads to. The selection
    // is not kept, as the selected row is the one that has just gone.
    const TLigneDetailMEF copie = *r;
    if (Edition->SupprimerLigne(copie)) Rafraichir(false, true);
  };
  // The mode is asked at each attempt and not remembered, so a switch to consultation takes effect
  // without a refresh.
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  // The creation row's one editor is the subject chooser, which makes a service of the chosen
  // subject for every MEF shown; the row itself is never typed in.
  l.SurRequeteCreation = [this](QWidget*, TListCoord) {
    if (!Consultation() && Edition->ChoisirMatiere(nullptr)) Rafraichir(true, true);
    return false;
  };
  // Sorting changes the order but not the data: the rows are kept, their keys computed again, and
  // the selection found again by relation number at its new place.
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { Rafraichir(true, false); };
  // The key button: the column options.
  l.SetAvecBoutonCle(true);
  l.OnBoutonCleClick = [this](QWidget*) {
    // The options change which columns are visible, not the rows, hence a refresh without
    // rebuilding; Disposer applies the new visibility. The list is hidden meanwhile so that the
    // columns are not seen changing one after the other.
    if (!Edition->ParametrerColonnes()) return;
    ListeDetailMef->hide();
    Rafraichir(true, false);
    ListeDetailMef->show();
  };
  // A left click on the activation column's titles switches every service.
  l.OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y) {
    TZoKStringList* interne = ListeDetailMef->ListeInterne();
    // Shift clicks are left alone, and consultation blocks the switch here because this handler
    // does not go through the list's modification request.
    if (bouton != Qt::LeftButton || (touches & Qt::ShiftModifier) != 0 || interne == nullptr || Consultation()) return;
    // The cell's column is counted from 0 but displayed columns are named from 1, hence the added
    // 1. Rows 0 and 1 are the titles; row 2, the creation row when there is one, must not trigger
    // the switch.
    const TListCoord c = interne->PositionCellule(x, y);
    if (c.Y < 0 || c.Y > 1 ||
        NumeroColonneDetailMEF(ListeDetailMef->GetNomColonneAffichee(c.X + 1)) != ColDetailActivation)
      return;
    if (Edition->BasculerActivationGenerale()) Rafraichir(true, true);
  };
  // One painter serves the titles of all the columns, so it must turn the displayed position into
  // a column number; hidden columns make the two differ. Rows past 1 are refused, which leaves the
  // creation row to the list.
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    if (r > 1 || ListeDetailMef->ListeInterne() == nullptr || ListeDetailMef->Canevas() == nullptr) return;
    PeindreTitre(NumeroColonneDetailMEF(ListeDetailMef->GetNomColonneAffichee(c + 1)), r, rect);
  };
  // Each closure captures its own column number by value, so editing and painting do not depend on
  // the displayed position. The editor does the whole job itself and sets continuer to false. The
  // width of 40 is provisional, replaced by Disposer.
  for (std::uint8_t c = 0; c < NombreColonnesDetailMEF; ++c)
    l.AjouterColonne(IdentifiantsColonnesDetailMEF[c], 40, {},
                     [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
                       continuer = false;
                       Editer(c, r);
                     },
                     [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(c, r, rect); }, {},
                     titre);
  // Rafraichir reads the sort column back from the list, so one has to be set before the first
  // refresh.
  l.SetColonneTri(1, IdentifiantsColonnesDetailMEF[ColDetailActivation]);
  // Stays hidden until a refresh finds at least one MEF to show.
  PanelFondDetailMef->hide();
}

TFicheDetailMEF::~TFicheDetailMEF() = default;

QWidget* TFicheDetailMEF::ControlePrincipal() { return PanelFondDetailMef; }

// The first two tests guard the last call, so their order matters. With no kit context or no
// application, the answer is false and editing is open.
bool TFicheDetailMEF::Consultation() const {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation();
}

void TFicheDetailMEF::Entrer() {
  // Set before the refresh, which returns at once while this is false.
  Entre = true;
  Rafraichir(false, true);
}

// Affichees points at rows supplied by LignesMEF, so the two are emptied together. LigneDe then
// returns null for every row, and a late paint draws nothing.
void TFicheDetailMEF::Sortir() {
  LignesMEF = TLignesDetailMEF();
  Affichees.clear();
  Entre = false;
}

// Any non-zero option keeps the selection; the rows are rebuilt in both cases, as the data may
// have changed elsewhere.
void TFicheDetailMEF::Actualiser(std::uint8_t option) { Rafraichir(option != 0, true); }

void TFicheDetailMEF::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Just the width is imposed, from the layout's width level; the height received is left
  // unchanged.
  taille.setWidth(TailleNecessaireDetailMEF(disposition.NiveauLargeur));
}

const TLigneDetailMEF* TFicheDetailMEF::LigneDe(int ligne) const {
  // The fixed rows are 2 in consultation and 3 otherwise, so grid row 5 is rank 3 in the first
  // case and rank 2 in the second. Creation and title rows give a negative rank, hence null.
  const int rang = ligne - ListeDetailMef->FixedRows();
  return rang >= 0 && rang < static_cast<int>(Affichees.size()) ? Affichees[static_cast<std::size_t>(rang)] : nullptr;
}

// Unlike LigneDe, this does not depend on the number of fixed rows: selected row 1 is rank 0 in
// both modes. The pointer is good until the next rebuild.
const TLigneDetailMEF* TFicheDetailMEF::LigneChoisie(int i) const {
  // The list's selection counts its rows from 1 below the fixed ones.
  const int rang = static_cast<int>(ListeDetailMef->LigneSelectionnee(i)) - 1;
  return rang >= 0 && rang < static_cast<int>(Affichees.size()) ? Affichees[static_cast<std::size_t>(rang)] : nullptr;
}

void TFicheDetailMEF::Rafraichir(bool garderSelection, bool reconstruire) {
  if (!Entre) return;
  TBVSkinListe& l = *ListeDetailMef;
  // The selection is remembered by relation number because row pointers do not survive a rebuild.
  // It has to be collected before Construire, while Affichees still matches the list. One number
  // per row is enough; title rows are skipped, so the first relation can be read on the assumption
  // that a service row has at least one.
  std::set<std::uint32_t> retenues;
  if (garderSelection)
    for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i)
      if (const TLigneDetailMEF* r = LigneChoisie(i); r != nullptr && !r->EstTitre())
        retenues.insert(*r->Relations.begin());
  const TSessionPrevision& s = SessionPrevision(Base);
  // With no MEF there is nothing to list or title, so the panel is hidden and the rest is skipped.
  if (s.MEFsDuDetail.empty()) {
    PanelFondDetailMef->hide();
    return;
  }
  PanelFondDetailMef->show();
  // A sort or a change of column options skips this block: the MEFs and their title are then the
  // same. A single MEF is named in full in the title, several are counted.
  if (reconstruire) {
    LignesMEF.Construire(Base, s.MEFsDuDetail, AfficherServicesInutilises);
    QString titre;
    if (s.MEFsDuDetail.size() == 1)
      Titre(QString::fromStdString(TMEF::GetLibelleLong(Base, *s.MEFsDuDetail.begin())), 0, {}, titre);
    else
      Titre({}, static_cast<int>(s.MEFsDuDetail.size()), fdmTexte("WinConstMEFs"), titre);
    PanelFondTitreMef->SetCaption(QStringLiteral("      ") + titre);
  }
  const bool consultation = Consultation();
  // The third fixed row is the creation row, absent in consultation. LigneDe subtracts this
  // number, so it must be set before the list asks for its rows again.
  l.SetFixedRows(consultation ? 2 : 3);
  l.SetZoKOptions(consultation ? 0 : (AvecCreation | AvecSuppression | AvecModification));
  // The columns with an editor, none in consultation.
  for (const std::uint8_t c : {ColDetailActivation, ColDetailMatiere, ColDetailDiscipline, ColDetailPonderation,
                               ColDetailModalite, ColDetailEffectif, ColDetailDureeGEP, ColDetailMinMaxGEP,
                               ColDetailDedoubleeGEP, ColDetailClasseEta, ColDetailDedoubleeEta, ColDetailReduiteEta,
                               ColDetailEffectifParGroupe})
    l.SetColonneModifiable(IdentifiantsColonnesDetailMEF[c], !consultation);
  // The keys come first, since the order in which Affichees returns the rows depends on them. The
  // pointers must be taken again after each rebuild, as the earlier ones belong to the former
  // rows.
  LignesMEF.CalculerCles(NumeroColonneDetailMEF(l.GetColonneTri(1)));
  Affichees = LignesMEF.Affichees();
  l.InitialiserLignes(static_cast<int>(Affichees.size()), 2, 0);
  l.ViderSelection();
  // A row is selected again if any of its relations was retained, so a row that has since been
  // merged is still found. If a row of relations 12 and 30 was selected, 12 is retained; should it
  // be split, just the part holding 12 is selected. Erasing the number keeps a second row from
  // matching it, and rank 4 becomes list row 5.
  for (std::size_t i = 0; i < Affichees.size() && !retenues.empty(); ++i)
    for (const std::uint32_t n : Affichees[i]->Relations)
      if (retenues.erase(n) != 0) {
        l.SelectionnerLigne(static_cast<int>(i) + 1);
        break;
      }
  // The layout follows the new fixed rows and options, and the buttons come after the selection
  // they depend on.
  Disposer();
  MettreAJourBoutons();
  l.Invalidate();
}

void TFicheDetailMEF::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class goes first, because Disposer works from the panel's size and the current
  // layout.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheDetailMEF::Disposer() {
  const int largeur = PanelFondDetailMef->width(), hauteur = PanelFondDetailMef->height();
  const int ht = std::max(PanelFondTitreMef->sizeHint().height(), 20);
  PanelFondTitreMef->setGeometry(0, 0, largeur, ht);
  // The 33 pixels are the strip of the buttons: a gap of 5, a height of 26 and 2 below. With a
  // panel 400 high and a title of 20 the list gets 347. When nothing would be left, as with a
  // height of 50, the list takes all 30 under the title and the buttons fall outside the panel.
  const int hauteurListe = hauteur - 33 - ht > 0 ? hauteur - 33 - ht : std::max(0, hauteur - ht);
  const int largeurListe = std::max(0, largeur - 8);
  ListeDetailMef->setGeometry(0, ht, largeurListe, hauteurListe);
  // Visibility is settled before the widths, which are shared among the visible columns. It is set
  // just where it differs, sparing the list needless changes.
  const std::array<bool, NombreColonnesDetailMEF> visibles = ColonnesVisiblesDetailMEF(OptionsColonnesDetailMEF(Base));
  for (std::uint8_t c = 0; c < NombreColonnesDetailMEF; ++c)
    if (ListeDetailMef->ColonneVisible(IdentifiantsColonnesDetailMEF[c]) != visibles[c])
      ListeDetailMef->AfficherColonne(IdentifiantsColonnesDetailMEF[c], visibles[c]);
  // The columns share what the list leaves them (its borders and scroll bar aside).
  const int pourColonnes = std::max(0, largeurListe - ListeDetailMef->LargeurNecessaireHorsColonnes());
  const auto l = LargeursColonnesDetailMEF(Disposition.NiveauLargeur, pourColonnes, visibles);
  for (std::uint8_t c = 0; c < NombreColonnesDetailMEF; ++c)
    ListeDetailMef->SetLargeurColonneNommee(IdentifiantsColonnesDetailMEF[c], l[c]);
  // Widths are in sevenths of the panel. For 700 pixels u is 98, so the buttons are 147 and 245
  // wide. As right() is the last pixel inside a rectangle, 146 here, adding 6 starts the second
  // button at 152 and leaves a gap of 5.
  const int u = std::max(0, largeur - 10) / 7, bas = ht + hauteurListe;
  BtnCreerSousService->setGeometry(0, bas + 5, static_cast<int>(1.5 * u + 0.5), 26);
  BtnSupprimer->setGeometry(BtnCreerSousService->geometry().right() + 6, bas + 5, static_cast<int>(2.5 * u + 0.5), 26);
}

// Gathers the selected rows and leaves the decision to LignesMEF.Boutons, which gives the state of
// both buttons and the caption of the first. It has to run after each change of the selection or
// of the rows.
void TFicheDetailMEF::MettreAJourBoutons() {
  std::vector<const TLigneDetailMEF*> selection;
  for (int i = 1; i <= ListeDetailMef->NombreLignesSelectionnees(); ++i)
    if (const TLigneDetailMEF* r = LigneChoisie(i)) selection.push_back(r);
  const TEtatBoutonsDetailMEF b = LignesMEF.Boutons(selection, Consultation());
  BtnSupprimer->setEnabled(b.SupprimerActif);
  BtnCreerSousService->setEnabled(b.CreerSousServiceActif);
  BtnCreerSousService->SetCaption(fdmTexte(b.TexteCreerSousService));
}

void TFicheDetailMEF::Editer(std::uint8_t colonne, int ligne) {
  const TLigneDetailMEF* r = LigneDe(ligne);
  TBVSkinListe& l = *ListeDetailMef;
  if (l.ListeInterne() == nullptr) return;
  if (r == nullptr) return;
  const TLigneDetailMEF copie = *r;  // the rows are rebuilt after a change
  // Despite its name, signaler is handed to Rafraichir as the wish to keep the selection; it is
  // false for an activation switch alone.
  bool fait = false, signaler = true;
  switch (colonne) {
    case ColDetailMatiere: fait = Edition->ChoisirMatiere(&copie); break;
    case ColDetailDiscipline: fait = Edition->ChoisirDiscipline(copie); break;
    case ColDetailPonderation: fait = Edition->ChoisirPonderation(copie); break;
    case ColDetailModalite: fait = Edition->ChoisirModalite(copie); break;
    case ColDetailActivation:
      fait = Edition->BasculerActivation(copie), signaler = false;
      break;
    case ColDetailEffectif:
    case ColDetailEffectifParGroupe: {
      const std::int32_t v = colonne == ColDetailEffectif ? copie.Effectif : copie.EffectifParGroupe;
      // When a merged row has differing counts per group, the value is a marker and not a count,
      // so the editor opens empty instead of showing it.
      QString texte = v == EffectifParGroupeDivers && colonne == ColDetailEffectifParGroupe ? QString() : QString::number(v);
      TypeToucheDeValidation touche = tvAucune;
      // The cell editor works on displayed positions, so the column is found by its identifier and
      // then converted; the column number itself would be wrong once a column is hidden.
      const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(IdentifiantsColonnesDetailMEF[colonne]));
      TSaisieCellule saisie;
      saisie.Validee = EditerCelluleTexte(l.ListeInterne(), 0, c, ligne, 3, true, false, nullptr, touche, texte);
      saisie.Texte = texte.toStdString();
      // Leaving the editor without a key is reported apart from a key exit, so that Edition can
      // treat the two differently.
      saisie.Sortie = touche == tvAucune ? SortieAilleurs : 0;
      fait = colonne == ColDetailEffectif ? Edition->EditerEffectif(copie, saisie)
                                          : Edition->EditerEffectifParGroupe(copie, saisie);
      break;
    }
    case ColDetailDedoubleeGEP: fait = Edition->ChoisirDureeDedoubleeGEP(copie); break;
    case ColDetailDureeGEP: fait = Edition->ChoisirDureeClasseGEP(copie); break;
    case ColDetailMinMaxGEP: fait = Edition->ChoisirDureesMinMaxGEP(copie); break;
    case ColDetailClasseEta:
    case ColDetailDedoubleeEta:
    case ColDetailReduiteEta:
      // The duration is designated by the column's distance from ColDetailClasseEta, 0 for that
      // column itself. The three columns must therefore stay consecutive and in the order Edition
      // expects.
      fait = Edition->ChoisirDureeEtablissement(copie, static_cast<std::uint8_t>(colonne - ColDetailClasseEta));
      break;
    default: return;
  }
  if (!fait) return;
  // Reached when the edit took effect; a cancelled chooser leaves the rows, and the pointers to
  // them, untouched.
  Rafraichir(signaler, true);
}

void TFicheDetailMEF::CreerSousServices() {
  TBVSkinListe& l = *ListeDetailMef;
  // The action applies to a single row, so no selection or a multiple one does nothing, whatever
  // the button's state.
  if (l.NombreLignesSelectionnees() != 1) return;
  const TLigneDetailMEF* r = LigneChoisie(1);
  if (r == nullptr) return;
  const TLigneDetailMEF copie = *r;
  if (Edition->CreerSousServices(copie)) Rafraichir(true, true);
}

void TFicheDetailMEF::PeindreTitre(std::uint8_t colonne, int ligne, const TRect& rect) {
  TBVSkinListe& l = *ListeDetailMef;
  QPainter& p = *l.Canevas();
  // Font and clipping are changed below on the list's shared canvas; each way out must restore
  // them, or the next cells would inherit them.
  p.save();
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  // The GEP columns 6 to 8 and the establishment columns 9 to 13: the group's title in the upper
  // row over the whole group (each column draws it over the group's rectangle), its own below.
  const bool gep = colonne >= ColDetailDureeGEP && colonne <= ColDetailDedoubleeGEP;
  const bool etablissement = colonne >= ColDetailClasseEta && colonne < NombreColonnesDetailMEF;
  if (gep || etablissement) {
    if (ligne == 1) {
      DessinerTexteCellule(p, rect, fdmMarge, fdmDecalage, fdmTexte(fdmTitres[colonne]), DT_CENTER);
    } else {
      const std::uint8_t premiere = gep ? ColDetailDureeGEP : ColDetailClasseEta;
      const std::uint8_t derniere = gep ? ColDetailDedoubleeGEP : NombreColonnesDetailMEF - 1;
      // The cell's rectangle is widened to the whole group, 1 pixel being added per column for the
      // grid line. With columns 40 wide and column 7 drawn from 100 to 140, the group runs from 59
      // to 181: the same rectangle is reached from columns 6 and 8, so the pieces of the title
      // join up.
      TRect groupe = rect;
      for (std::uint8_t c = premiere; c < colonne; ++c)
        groupe.Left -= l.GetLargeurColonneNommee(IdentifiantsColonnesDetailMEF[c]) + 1;
      for (std::uint8_t c = colonne + 1; c <= derniere; ++c)
        groupe.Right += l.GetLargeurColonneNommee(IdentifiantsColonnesDetailMEF[c]) + 1;
      const QString texte = gep ? QString::fromStdString(Edition->NomAdministration())
                                : fdmTexte("FicDetailMefPrvETABLISSEMENT");
      // The clip limits each column to its own slice of the centred title, so that it does not
      // draw over its neighbours. The background is filled first because the text is drawn without
      // one.
      p.fillRect(VersQRect(rect), p.brush());
      p.setClipRect(VersQRect(rect));
      DessinerTexteCelluleSansFond(p, groupe, fdmMarge, fdmDecalage, texte, DT_CENTER);
    }
    p.restore();
    return;
  }
  // A single-level column: its title in the lower row, level with the groups' own titles (the
  // grid's line between the two rows would cross a title centred over both).
  DessinerTexteCellule(p, rect, fdmMarge, fdmDecalage, QString(), 0);
  // The upper cell stays blank. The activation column has a centred picture in place of a title,
  // and nothing if the image could not be loaded.
  if (ligne == 1) {
    if (colonne != ColDetailActivation)
      DessinerTexteCelluleSansFond(p, rect, fdmMarge, fdmDecalage, fdmTexte(fdmTitres[colonne]), DT_CENTER);
    else if (!ImageMultiSelection.isNull())
      p.drawImage(QPoint(rect.Left + (rect.Largeur() - ImageMultiSelection.width()) / 2,
                         rect.Top + (rect.Hauteur() - ImageMultiSelection.height()) / 2),
                  ImageMultiSelection);
  }
  p.restore();
}

void TFicheDetailMEF::Peindre(std::uint8_t colonne, int ligne, TRect& rect) {
  const TLigneDetailMEF* r = LigneDe(ligne);
  // A row outside Affichees is left undrawn, which covers a paint that comes after Sortir.
  if (r == nullptr || ListeDetailMef->Canevas() == nullptr) return;
  QPainter& p = *ListeDetailMef->Canevas();
  p.save();
  // Each column paints its own piece of the band, and the subject column alone writes the title;
  // the others would repeat it across the row.
  if (r->EstTitre()) {
    // A band across the row: silver under the subject, the title colour elsewhere.
    p.fillRect(VersQRect(rect), VersQColor(colonne == ColDetailMatiere ? clSilver : 0x800000));
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(colonne == ColDetailMatiere ? Qt::black : Qt::white);
    if (colonne == ColDetailMatiere)
      DessinerTexteCelluleSansFond(p, rect, fdmMarge, fdmDecalage, QString::fromStdString(r->Titre), DT_CENTER);
    p.restore();
    return;
  }
  if (colonne == ColDetailActivation) {
    // The switch picture of a service (none on a sub-service).
    DessinerTexteCellule(p, rect, fdmMarge, fdmDecalage, QString(), 0);
    // The picture follows Desactivee, any non-zero value counting as deactivated. The cell is
    // cleared beforehand, so a sub-service's cell is blank and not left with an old picture.
    const QImage& image = r->Desactivee != 0 ? ImageLigneDesactive : ImageLigneActive;
    if (r->SousService == 0 && !image.isNull()) p.drawImage(QPoint(rect.Left + 2, rect.Top + 2), image);
    p.restore();
    return;
  }
  // The pen must be set before the text is drawn. The head count is judged by the instance, which
  // holds the other rows, while the count per group is judged from its row alone.
  if ((colonne == ColDetailEffectif && LignesMEF.EffectifEnRouge(*r)) ||
      (colonne == ColDetailEffectifParGroupe && TLignesDetailMEF::EffectifParGroupeEnRouge(*r)))
    p.setPen(Qt::red);
  // Italics mark a sub-service, which has no switch picture to tell it apart.
  if (r->SousService != 0) {
    QFont f = p.font();
    f.setItalic(true);
    p.setFont(f);
  }
  DessinerTexteCellule(p, rect, fdmMarge, fdmDecalage, QString::fromStdString(LignesMEF.TexteCellule(*r, colonne)),
                       fdmFormat(colonne));
  p.restore();
}

void EnregistrerFicheDetailMEF(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fdmClasse, [base] {
    // The base is asked for when a window is built and not at registration, so the class can be
    // registered before a base is open. An empty function counts as no base. The window is created
    // without services and so uses the kit's dialogs.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("détail des MEF sans base ouverte");
    return static_cast<QWidget*>(new TFicheDetailMEF(b));
  });
}

// Uses the same class name as the registration; the two must stay identical for the removal to
// find it.
void RetirerFicheDetailMEF() { RetirerClasseFiche(fdmClasse); }

}  // namespace brevanor
