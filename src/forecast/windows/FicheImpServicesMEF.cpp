// The print of the services of MEF: its printable and its dialog.
#include <algorithm>
#include <array>

#include "forecast/windows/FicheDetailMEF.h"
#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableServicesMEF, TImprimableOldListe)

namespace {

using GM = TGenreLigneServicesMEFImp;
constexpr std::uint8_t smfTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;

QString smfTraduire(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

struct TOptionSacMEF {
  const char* Nom;
  bool TOptionsServicesMEFImp::*Champ;
};
constexpr std::array<TOptionSacMEF, 6> smfOptions{{
    {"UneListeParMEF", &TOptionsServicesMEFImp::UneListeParMEF},
    {"UnMEFParPage", &TOptionsServicesMEFImp::UnMEFParPage},
    {"AvecServicesDesactives", &TOptionsServicesMEFImp::AvecServicesDesactives},
    {"AvecHeuresGEP", &TOptionsServicesMEFImp::AvecHeuresGEP},
    {"AvecPonderation", &TOptionsServicesMEFImp::AvecPonderation},
    {"AvecModalite", &TOptionsServicesMEFImp::AvecModalite},
}};

bool smfGEP(std::uint8_t c) { return c >= ColDetailDureeGEP && c <= ColDetailDedoubleeGEP; }
bool smfEtablissement(std::uint8_t c) { return c >= ColDetailClasseEta; }

}  // namespace

void TImprimableServicesMEF::DefinirColonnes() {
  const auto mesure = [this](std::string_view t) { return Mesure != nullptr ? Mesure->LargeurTexteCible(t) : 0; };
  Colonnes = ColonnesServicesMEF(OptionsServices);
  const std::vector<int> largeurs =
      LargeursServicesMEF(OptionsServices, 10 * LargeurImprimable(), mesure("9"), mesure("W"), Lignes.PlusLongueMatiere,
                          Lignes.PlusLongueDiscipline, EstNoirEtBlanc());
  for (std::size_t i = 0; i < Colonnes.size(); ++i)
    AjouterColonneDessin([this, i](TImprimableOldListe&, std::int32_t ligne, bool titre, bool, const TRect& r,
                                   TCanevasImp& c) {
      if (!titre) Dessiner(i + 1, Colonnes[i], ligne, r, c);
    },
                         largeurs[i]);
}

void TImprimableServicesMEF::AllerALigne(std::int32_t n) {
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.Lignes.size())
                 ? &Lignes.Lignes[static_cast<std::size_t>(n - 1)]
                 : nullptr;
}

void TImprimableServicesMEF::Dessiner(std::size_t position, std::uint8_t colonne, std::int32_t ligne, const TRect& r,
                                      TCanevasImp& c) {
  if (Courante == nullptr) return;
  const TLigneServicesMEFImp& l = *Courante;
  const auto n = static_cast<std::int32_t>(Colonnes.size());
  const auto p = static_cast<std::int32_t>(position);
  const TColor titre = Couleurs.EstVide() ? clNavy : Couleurs.Foncee;
  const TColor gris = Couleurs.EstVide() ? clSilver : Couleurs.Legere;
  const std::uint32_t une = DT_VCENTER | DT_SINGLELINE;
  switch (l.Genre) {
    case GM::TitreMEF: {
      if (colonne != ColDetailActivation) return;
      TRect t = r;
      EtendueColonnes(t, 1, n);
      if (!OptionsServices.UneListeParMEF) {
        DessinerCellule(c, t, true, clBlack, StyleGras, clWhite, 0, une, l.TitreGauche);
        return;
      }
      TRect gauche = t, droite = t;
      gauche.Right = droite.Left = (t.Left + t.Right) / 2;
      DessinerCellule(c, gauche, true, clBlack, StyleGras, clWhite, 0, une, l.TitreGauche);
      DessinerCellule(c, droite, true, clBlack, StyleGras, clWhite, 0, une | DT_RIGHT, l.TitreDroite);
      return;
    }
    case GM::Titre1: {
      TRect t = r;
      if (smfGEP(colonne) || smfEtablissement(colonne)) {
        // The group's title, drawn by its first column over the group.
        if (colonne != ColDetailDureeGEP && colonne != ColDetailClasseEta) return;
        const std::int32_t taille = colonne == ColDetailDureeGEP ? 3 : 5;
        EtendueColonnes(t, p, p + taille - 1);
      } else {
        EtendueLignes(t, ligne, ligne + 1);  // over both title lines
      }
      DessinerCellule(c, t, true, clBlack, StyleGras, clWhite, smfTous, DT_CENTER | une, l.Textes[colonne]);
      return;
    }
    case GM::Titre2:
      if (smfGEP(colonne) || smfEtablissement(colonne))
        DessinerCellule(c, r, true, clBlack, StyleGras, clWhite, smfTous, DT_CENTER | une, l.Textes[colonne]);
      return;
    case GM::Bande: {
      if (colonne != ColDetailActivation) return;
      TRect t = r;
      EtendueColonnes(t, 1, n);
      DessinerCellule(c, t, true, clWhite, StyleGras, titre, smfTous, DT_CENTER | une, l.Textes[ColDetailMatiere]);
      return;
    }
    case GM::Service: break;
    default: return;
  }
  const TColor fondLigne = l.Actif ? clWhite : gris;
  const std::uint8_t style = l.SousService ? StyleItalique : 0;
  if (colonne == ColDetailActivation) {
    if (l.SousService) {
      const bool derniere = (ligne + 1) % std::max(1, GetOptionsOldListe().NombreLignesParPage) == 0;
      DessinerFond(c, r, true, fondLigne);
      DessinerBordures(c, r, clBlack, BordureGauche | BordureDroite | (derniere ? BordureBas : 0));
    } else if (EstNoirEtBlanc()) {
      DessinerCellule(c, r, true, clBlack, 0, fondLigne, smfTous, une,
                      TraduireOuCle(l.Actif ? "FicImpPreparationServiceClasseActif" : "FicImpPreparationServiceClasseInactif"));
    } else {
      TRect carre = r;
      CentrerCarre(carre, 0.9);
      DessinerFond(c, r, true, fondLigne);
      DessinerImageListe(c, carre, fondLigne, l.Actif ? ImageActive.get() : ImageDesactive.get());
      DessinerBordures(c, r, clBlack, smfTous);
    }
    return;
  }
  TColor fond = fondLigne, texte = clBlack;
  if (colonne == ColDetailEffectif) {
    if (l.Commune) fond = gris;
    if (l.EnRouge) texte = clRed;
  }
  if (colonne == ColDetailDureeEleve && l.SousService) fond = gris;
  const std::uint32_t format = colonne == ColDetailMatiere || colonne == ColDetailDiscipline ? 0u
                               : colonne == ColDetailModalite                            ? DT_CENTER
                                                                                         : DT_RIGHT;
  DessinerCellule(c, r, true, texte, style, fond, smfTous, format | une, l.Textes[colonne]);
}

TFicheImpStructureMEFServices::TFicheImpStructureMEFServices(TNetBase* base,
                                                             const TEnvironnementImpressionListes& impression,
                                                             QWidget* owner)
    : TFicheImpQuotidienne(impression, owner), Base(base) {
  TNetGenre* t = TMEF::Table(base);
  if (t == nullptr || NumerosSelonIndex(t, 0).empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The options are written while this dialog still stands.
TFicheImpStructureMEFServices::~TFicheImpStructureMEFServices() { BVSkinFormImpressionClose(); }

TFicheImpStructureMEFServices* TFicheImpStructureMEFServices::Creer(TNetBase* base,
                                                                   const TEnvironnementImpressionListes& impression) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpServicesMEF, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpStructureMEFServices>(base, impression);
}

void TFicheImpStructureMEFServices::FormShow() {
  if (Affiche) return;
  Affiche = true;
  RapportColonnes = &CreerRapportColonnes(true);
  ImprimableCourant = brevanor::Creer<TImprimableServicesMEF>(*RapportColonnes);
  ImprimableCourant->Mesure = RapportColonnes;
  PreparerImprimableServices(ImprimableCourant->ImageActive, ImprimableCourant->ImageDesactive,
                             ImprimableCourant->Couleurs);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStructureMEFServices");
  RapportColonnes->LireOptions(Sac());
  for (const TOptionSacMEF& o : smfOptions) Options.*o.Champ = Sac().LireBooleen(o.Nom, Options.*o.Champ);
  if (!Options.UneListeParMEF) Options.UnMEFParPage = false;
  resize(553, 560);
  SetCaption(smfTraduire("FicImpStructureMEFServicesTitreFenetre"));
  const TPanneauOptionsServices panneau = CreerPanneauOptionsServices(64, 104);
  QWidget* options = panneau.Options;
  TBVSkinGroupBox* disposition = panneau.Disposition;
  TBVSkinGroupBox* contenu = panneau.Contenu;
  const auto cocher = [this](QWidget* parent, const char* nom, const QString& libelle, bool TOptionsServicesMEFImp::*o,
                             int y) { return CaseOptionServices(parent, nom, libelle, Options.*o, y); };
  CheckBoxUneListeParMEF = cocher(disposition, "CheckBoxUneListeParMEF", smfTraduire("FicImpStructureMEFServicesUneListeParMEF"),
                                  &TOptionsServicesMEFImp::UneListeParMEF, 18);
  CheckBoxUneListeParMEF->OnClick = [this](QWidget*) { CheckBoxUneListeParMEFClick(); };
  CheckBoxUnMEFParPage = cocher(disposition, "CheckBoxUnMEFParPage", smfTraduire("FicImpStructureMEFServicesUnMEFParPage"),
                                &TOptionsServicesMEFImp::UnMEFParPage, 38);
  CheckBoxUnMEFParPage->setEnabled(Options.UneListeParMEF);
  CheckBoxAvecServicesDesactives =
      cocher(contenu, "CheckBoxAvecServicesDesactives", smfTraduire("FicImpStructureMEFServicesAvecServDesact"),
             &TOptionsServicesMEFImp::AvecServicesDesactives, 18);
  std::string gep;
  try {
    TraduireFormat("FicImpStructureMEFServicesAvecHeuresGEP", {TArgFormat(CreerServicesDetailMEFKit(Base, this)->NomBaseAdministrative())}, gep);
  } catch (const std::exception&) {
    gep = TraduireOuCle("FicImpStructureMEFServicesAvecHeuresGEP");
  }
  CheckBoxAvecHeuresGEP = cocher(contenu, "CheckBoxAvecHeuresGEP", QString::fromStdString(gep),
                                 &TOptionsServicesMEFImp::AvecHeuresGEP, 38);
  CheckBoxAvecPonderation = cocher(contenu, "CheckBoxAvecPonderation", smfTraduire("FicImpStructureMEFServicesAvecPonderation"),
                                   &TOptionsServicesMEFImp::AvecPonderation, 58);
  CheckBoxAvecModalite = cocher(contenu, "CheckBoxAvecModalite", smfTraduire("FicImpStructureMEFServicesAvecModalite"),
                                &TOptionsServicesMEFImp::AvecModalite, 78);
  options->setGeometry(8, 8, 500, 176);
  QRVCLImprimante1->PlacerDansOptions(options);
  QRVCLImprimante1->Options_Affichage = true;
  // The detail's MEF, or every MEF of the list; no third choice.
  TNetGenre* t = TMEF::Table(Base);
  const auto tous = static_cast<std::int32_t>(t != nullptr ? NumerosSelonIndex(t, 0).size() : 0);
  QRVCLImprimante1->SetNombreSelection(static_cast<std::int32_t>(SessionPrevision(Base).MEFsDuDetail.size()), true);
  QRVCLImprimante1->SetNombreExtraction(tous, true);
  QRVCLImprimante1->SetNombreTout(0, false);
  if (QRVCLImprimante1->Modele().ChoixDonnees() == ChoixImpTout)
    QRVCLImprimante1->Modele().SetChoixDonnees(ChoixImpExtraction);
  MontrerPanneau();
}

void TFicheImpStructureMEFServices::CheckBoxUneListeParMEFClick() {
  Options.UneListeParMEF = CheckBoxUneListeParMEF->Checked();
  if (!Options.UneListeParMEF) {
    Options.UnMEFParPage = false;
    CheckBoxUnMEFParPage->SetCoche(false);
  }
  CheckBoxUnMEFParPage->setEnabled(Options.UneListeParMEF);
}

bool TFicheImpStructureMEFServices::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr) return false;
  TImprimableServicesMEF& imp = *ImprimableCourant;
  imp.OptionsServices = Options;
  const TMesureServices<TImprimableServicesMEF> mesure(imp, *RapportColonnes);
  const std::size_t lignesParPage = mesure.LignesParPage;
  // Every MEF in the list's order (the extraction), or the detail's.
  std::vector<std::uint32_t> mefs;
  if (QRVCLImprimante1->Modele().ChoixDonnees() == ChoixImpSelection) {
    const std::set<std::uint32_t>& detail = SessionPrevision(Base).MEFsDuDetail;
    mefs.assign(detail.begin(), detail.end());
  } else if (TNetGenre* t = TMEF::Table(Base)) {
    mefs = NumerosSelonIndex(t, 3);
  }
  imp.Lignes = LignesServicesMEF(Base, mefs, Options, lignesParPage, ColDetailMatiere,
                                 CreerServicesDetailMEFKit(Base, this)->NomBaseAdministrative());
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(imp.Lignes.Lignes.size()), bouton == 1);
}

void TFicheImpStructureMEFServices::EcrireSac(TProprietes& sac) {
  for (const TOptionSacMEF& o : smfOptions) sac.Ajouter(o.Nom, ValeurPropBooleen(Options.*o.Champ ? 1 : 0));
}

}  // namespace brevanor
