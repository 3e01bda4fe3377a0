/*
 * Puts a list print dialog together and draws the list's table on the report's pages. The factory
 * at the end makes one object per request, which builds the print services, the panel with its
 * column organiser, then the report, and shows the last two to the dialog's steps through a pair
 * of adapters. When columns are defined, the printable reads the organiser's model and turns each
 * column of the current table into a drawing callback; the callbacks reach the canvas through a
 * small surface object. The panel, organiser and report point at one another, so the order of
 * construction and of teardown matters.
 */
#include "print/outputs/ImpressionDialoguesListes.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableTableListe, TImprimableOldListe)

namespace {

// The organiser's height on the page setup, below the font, orientation, margins and header
// groups.
constexpr int idlHautOrganisateur = 4 + TBVSkinImprimanteListe::HauteurBandeMiseEnPage + 4 + 96 + 8;

// The organiser laid out on its page whenever the page is resized.
class TDispositionOrganisateurIdl : public QObject {
 public:
  TDispositionOrganisateurIdl(QWidget& page, QWidget& organisateur) : Page(page), Organisateur(organisateur) {
    Page.installEventFilter(this);
    Disposer();
  }
  // Needs the page still alive, so this object has to go before the panel that holds the page.
  ~TDispositionOrganisateurIdl() override { Page.removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The event is only observed: returning false lets the page handle its own resize as well.
    if (o == &Page && e->type() == QEvent::Resize) Disposer();
    return false;
  }
  void Disposer() {
    // Keeps 4 pixels free left, right and below: a page 600 wide gives an organiser 592 wide. On a
    // page too short for the top offset the height stops at 0 instead of going negative.
    Organisateur.setGeometry(4, idlHautOrganisateur, std::max(0, Page.width() - 8),
                             std::max(0, Page.height() - idlHautOrganisateur - 4));
  }

 private:
  QWidget& Page;
  QWidget& Organisateur;
};

}  // namespace

// ---- The printable

void TImprimableTableListe::DefinirColonnes() {
  // The steps may have no table to print; the report then gets no column from here.
  TTableImpressionListe* table = Etapes.Imprimable();
  if (table == nullptr) return;
  TListeParametrableOrganisateur liste(Organisateur);
  table->DefinirColonnes(liste, EstNoirEtBlanc());
  // Each callback keeps the column's index, not a reference to its definition, and asks the steps
  // for the table again at every draw. A table gone or now with fewer columns therefore leaves the
  // cell blank instead of reading past the end.
  for (std::size_t i = 0; i < table->Definies.size(); ++i)
    AjouterColonneDessin(
        [this, i](TImprimableOldListe&, std::int32_t, bool titre, bool donnee, const TRect& r, TCanevasImp& c) {
          TTableImpressionListe* t = Etapes.Imprimable();
          if (t == nullptr || i >= t->Definies.size()) return;
          // Made for one cell and dropped after it, since the canvas is the one passed to this
          // call. A cell that is neither title nor data draws nothing.
          TSurfaceImpressionCanevas surface(*this, c);
          if (titre)
            t->DessinerEntete(i, r, surface);
          else if (donnee)
            t->DessinerCellule(i, r, surface);
        },
        table->Definies[i].Largeur);
}

void TImprimableTableListe::AllerALigne(std::int32_t n) {
  // Rows count from 1 here; zero or a negative number leaves the table where it was, and the test
  // also keeps the cast to unsigned from wrapping.
  if (TTableImpressionListe* t = Etapes.Imprimable(); t != nullptr && n > 0)
    (void)t->AllerALigne(static_cast<std::uint32_t>(n));  // past the last row: no current row
}

const IImageImp* TImprimableTableListe::Image(std::string_view nom) {
  // Each name is loaded on its first use and kept, so an icon repeated on many rows is built once.
  // The map owns the image; callers must not free the pointer.
  auto it = Images.find(nom);
  if (it == Images.end())
    it = Images.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
  return it->second.get();
}

void TSurfaceImpressionCanevas::DessinerFond(const TRect& r, TColor couleur) {
  Imprimable.DessinerFond(Canevas, r, true, couleur);
}

void TSurfaceImpressionCanevas::DessinerBordures(const TRect& r, TColor couleur) {
  TImprimableOldListe::DessinerBordures(Canevas, r, couleur, BordureHaut | BordureDroite | BordureBas | BordureGauche);
}

void TSurfaceImpressionCanevas::DessinerTexte(const TRect& r, std::string_view texte,
                                              TAlignementImpression alignement, bool gras, TColor couleur) {
  // Colour and weight are set on the canvas first because the text call below takes neither.
  Imprimable.AppliquerPolice(Canevas, couleur, gras ? StyleGras : 0);
  // Left alignment is 0, as DT_LEFT has no bit of its own; the vertical centring is added in every
  // case.
  const std::uint32_t horizontal = alignement == TAlignementImpression::Droite   ? DT_RIGHT
                                   : alignement == TAlignementImpression::Centre ? DT_CENTER
                                                                                 : 0;
  Imprimable.DessinerTexte(Canevas, r, ".", true, horizontal | DT_VCENTER, texte);
}

void TSurfaceImpressionCanevas::DessinerImage(const TRect& r, std::string_view nom) {
  TImprimableOldListe::DessinerImage(Canevas, r, clSilver, Imprimable.EstNoirEtBlanc(), Imprimable.Image(nom));
}

std::int32_t TSurfaceImpressionCanevas::LargeurTexte(std::string_view texte, bool gras) {
  // Bold changes the width, so the weight is switched for the measure and then put back, leaving
  // the canvas font as the caller had it.
  const bool avant = Canevas.Police.Gras;
  Canevas.Police.Gras = gras;
  const std::int32_t l = Canevas.LargeurTexte(texte);
  Canevas.Police.Gras = avant;
  return l;
}

// ---- The report and the panel as the dialog's steps drive them

class TImpressionDialogueListeZOK::TRapportAdapte : public IRapportListe {
 public:
  TRapportAdapte(TRapportOldListeZOK& rapport, TBVSkinImprimanteListe& panneau, TProprietes& sac)
      : Rapport(rapport), Panneau(panneau), Sac(sac) {}
  void SetTitreListe(const std::string& titre) override { Rapport.GetOptionsListe().Titre = titre; }
  void LireOptions() override {
    // The refresh sits in a destructor so that the panel's controls are brought up to date even if
    // reading the options throws.
    struct TApres {
      TBVSkinImprimanteListe& Panneau;
      ~TApres() { Panneau.ActualiserControles(); }
    } apres{Panneau};
    Rapport.LireOptions(Sac);
  }
  void EcrireOptions() override {
    // Emptied first, so that a value from an earlier save cannot linger beside the new ones.
    Sac.Vider();
    (void)Rapport.EcrireOptions(Sac);  // what could not be written stays out of the bag
  }
  void DebuterTraitement() override { Rapport.DebuterTraitement(false); }
  void CalculerEspaceColonnes() override { Rapport.CalculerEspaceColonnes(); }
  // The report counts in signed 32 bits, so larger counts are capped: 3000000000 becomes
  // 2147483647 rather than a negative number.
  void SetNombreLignes(std::uint32_t n) override {
    (void)Rapport.SetNombreLignes(static_cast<std::int32_t>(std::min<std::uint32_t>(n, 0x7FFFFFFF)));
  }
  // Button 1 launches with true, any other number with false.
  bool Executer(std::int32_t bouton) override { return Rapport.Lancer(bouton == 1); }
  void TerminerTraitement() override { Rapport.TerminerTraitement(); }

 private:
  TRapportOldListeZOK& Rapport;
  TBVSkinImprimanteListe& Panneau;
  TProprietes& Sac;
};

class TImpressionDialogueListeZOK::TPanneauAdapte : public IImprimanteListe {
 public:
  TPanneauAdapte(TBVSkinImprimanteListe& panneau, TBVSkinListeParametrable& organisateur,
                 TTransfertColonnesSkin& transfert)
      : Panneau(panneau), Transferts(transfert), Liste(organisateur.Modele()) {}
  void SetNombres(std::uint32_t selection, std::uint32_t extraction, std::uint32_t tous) override {
    // The same cap as for the report's row count, applied to the three counts before they reach
    // the panel.
    const auto n = [](std::uint32_t v) { return static_cast<std::int32_t>(std::min<std::uint32_t>(v, 0x7FFFFFFF)); };
    Panneau.SetNombreSelection(n(selection), true);
    Panneau.SetNombreExtraction(n(extraction), true);
    Panneau.SetNombreTout(n(tous), true);
  }
  std::int32_t ChoixDonnees() override { return Panneau.Modele().ChoixDonnees(); }
  bool NoirEtBlanc() override { return Panneau.Modele().NoirEtBlanc(); }
  ITransfertColonnes& Transfert() override { return Transferts; }
  IListeParametrable& ListeParametrable() override { return Liste; }
  // The panel receives the new wrapper before the old one is freed by the move, so it never holds
  // a dangling pointer. Null detaches the manager. The wrapper is built on the caller's manager,
  // which has to stay alive until it is replaced or detached.
  void SetGestionnaireColonnes(IGestionnaireColonnes* gestionnaire) override {
    std::unique_ptr<TGestionnaireColonnesImp> nouveau;
    if (gestionnaire != nullptr) nouveau = std::make_unique<TGestionnaireColonnesImp>(*gestionnaire);
    Panneau.SetGestionnaireColonnes(nouveau.get());
    Gestionnaire = std::move(nouveau);
  }

 private:
  TBVSkinImprimanteListe& Panneau;
  TTransfertColonnesSkin& Transferts;
  TListeParametrableOrganisateur Liste;
  std::unique_ptr<TGestionnaireColonnesImp> Gestionnaire;
};

// ---- One opened dialog

TImpressionDialogueListeZOK::TImpressionDialogueListeZOK(TDemandeImpressionDialogue& demande,
                                                         const TEnvironnementImpressionListes& environnement) {
  TZoKPrinter& imprimante = environnement.Imprimante != nullptr ? *environnement.Imprimante : ImprimanteZoK();
  ServicesRapport = std::make_unique<TServicesRapportListeZOK>(
      imprimante, environnement.Communes,
      environnement.Preferences ? environnement.Preferences() : TPreferencesImpression{});
  // Set before the preparation hook runs, so the hook sees the owner and can still change it.
  ServicesRapport->Proprietaire = &demande.Dialogue;
  if (environnement.PreparerServices) environnement.PreparerServices(*ServicesRapport);

  // The panel of the dialogs: font sizes 5 to 20, the column page shown; its organiser has one
  // title row, one sort level, rows of 24 pixels and 0.8 of the width for the printed zone.
  FormePanneau = new TBVSkinImprimanteListe(&demande.Dialogue);
  FormePanneau->setObjectName(QStringLiteral("QRVCLImprimante1"));
  FormePanneau->SetTailleFontMin(5);
  FormePanneau->SetTailleFontMax(20);
  FormePanneau->Contenu_Affichage = true;
  // Created on the panel's first page and never deleted by hand: it goes with the panel.
  FormeOrganisateur = new TBVSkinListeParametrable(FormePanneau->Page(0));
  FormeOrganisateur->setObjectName(QStringLiteral("BVSkinListeParametrable"));
  FormeOrganisateur->SetNombreLignesTitre(1);
  FormeOrganisateur->SetNombreTris(1);
  FormeOrganisateur->SetHauteurLigneListe(24);
  FormeOrganisateur->Modele().SetRapportPositionHorsZone(0.8);
  ICatalogueColonnes& catalogue = demande.Etapes.Catalogue();
  const std::uint8_t mode = demande.Etapes.ModeAffichage(), liste = demande.Etapes.NumeroListe();
  // An identifier the catalogue does not know is shown as it is, and a column without a long title
  // shows its short one. The catalogue is held by reference, so it has to outlive the organiser;
  // mode and list number are fixed at opening.
  FormeOrganisateur->TitreColonne = [&catalogue, mode, liste](const std::string& identifiant) {
    std::uint32_t numero = 0;
    if (!TrouverColonneImprimee(catalogue, mode, liste, identifiant, numero)) return identifiant;
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    return l.TitreLong.empty() ? l.TitreCourt : l.TitreLong;
  };
  FormePanneau->SetListeParametrable(FormeOrganisateur);
  Disposition = std::make_unique<TDispositionOrganisateurIdl>(*FormePanneau->Page(0), *FormeOrganisateur);
  FormeOrganisateur->Charger();
  FormePanneau->Charger();
  AdaptateurTransfert = std::make_unique<TTransfertColonnesSkin>(*FormePanneau->Transfert());

  RapportZOK = CreerPossede<TRapportOldListeZOK>(
      *environnement.Contexte, environnement.TextesEnTete ? environnement.TextesEnTete() : TTextesEnTeteRapport{},
      *ServicesRapport);
  // A request that brings its own printable gets no table printable here.
  if (!demande.ImprimablePropre)
    (void)Creer<TImprimableTableListe>(*RapportZOK, demande.Etapes, FormeOrganisateur->Modele());  // the report's
  ServicesRapport->SurCopies = [this](std::int32_t copies) { FormePanneau->SetNombreCopies(copies); };
  // From here the report and the panel's model refer to each other; the destructor has to cut both
  // links.
  RapportZOK->AssocierImprimanteListe(FormePanneau->Modele());
  AdaptateurRapport = std::make_unique<TRapportAdapte>(*RapportZOK, *FormePanneau, demande.Options);
  AdaptateurPanneau = std::make_unique<TPanneauAdapte>(*FormePanneau, *FormeOrganisateur, *AdaptateurTransfert);
}

// The targets first (the PDF target gives its folder back to the common options), then the
// column manager, the panel and its organiser, and the report last.
TImpressionDialogueListeZOK::~TImpressionDialogueListeZOK() {
  FormePanneau->Modele().ViderCibles();
  // Done while the panel still exists, because the call goes through it.
  AdaptateurPanneau->SetGestionnaireColonnes(nullptr);
  // The panel is deleted before the report, so neither may keep a pointer to the other.
  FormePanneau->Modele().Rapport = nullptr;
  RapportZOK->Panneau = nullptr;
  // Takes the event filter off the page, which the next line destroys.
  Disposition.reset();
  delete FormePanneau;
  AdaptateurPanneau.reset();
  AdaptateurRapport.reset();
  AdaptateurTransfert.reset();
  // The report was built on a reference to the services, so it is freed before them.
  RapportZOK.reset();
  ServicesRapport.reset();
}

QWidget* TImpressionDialogueListeZOK::Panneau() { return FormePanneau; }
IRapportListe& TImpressionDialogueListeZOK::Rapport() { return *AdaptateurRapport; }
IImprimanteListe& TImpressionDialogueListeZOK::Imprimante() { return *AdaptateurPanneau; }

void TImpressionDialogueListeZOK::SurBouton(std::function<void(std::int32_t bouton)> gestionnaire) {
  FormePanneau->Modele().OnClickButton = std::move(gestionnaire);
}

void TImpressionDialogueListeZOK::SurNoirEtBlanc(std::function<void()> gestionnaire) {
  FormePanneau->Modele().NoirEtBlancOnClickButton = std::move(gestionnaire);
}

// The environment is moved into the returned function and serves every dialog it opens. What it
// only points to, such as the context or the printer, must live as long as that function is used.
TFabriqueImpressionListes FabriqueImpressionListesZOK(TEnvironnementImpressionListes environnement) {
  return [environnement = std::move(environnement)](TDemandeImpressionDialogue& demande)
             -> std::unique_ptr<IImpressionDialogueListe> {
    // The constructor dereferences the context without a test, so a missing one is answered here
    // with no dialog; callers must expect null.
    if (environnement.Contexte == nullptr) return nullptr;
    return std::make_unique<TImpressionDialogueListeZOK>(demande, environnement);
  };
}

}  // namespace brevanor
