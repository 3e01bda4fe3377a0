/*
 * Works out which menu items are shown and enabled, and the state of the matching tool buttons,
 * from one reading of the program's state. The context's constructor stores that reading in
 * constant fields; MettreAJour then runs the rule methods in a fixed order on the menu model and
 * copies a few results to Boutons. Many rules read back items written just before them, so the
 * order of the statements is part of the logic. The single-user class runs the common File rules
 * first, then sets its own items over them. The published resource-genre flag outlives the
 * context.
 */
#include "app/application/menus/MenusRegles.h"

#include <initializer_list>

#include "app/application/menus/MenusReglesOutils.h"
#include "app/application/TachesAutomatiques.h"
#include "core/objects/Traduction.h"

namespace brevanor {
namespace {

constexpr std::uint8_t ReglesDepuisGEP = 1, ReglesDepuisSTSWEB = 2;

// The commands that work for one establishment, and the key of the last sub-item that lets
// the user choose the establishments (none: no such sub-item).
struct TRegleParEtablissement {
  const char* Nom;
  // Translation key, not the text itself: it is translated at each update. A null key becomes an
  // empty string, which CreerSousMenuEtablissements receives as its choice text.
  const char* CleChoix;
};
constexpr TRegleParEtablissement ReglesParEtablissement[] = {
    {"CmdExporterElevesSCONET", nullptr},
    {"STSWEBEtablirCorrespondances", "WinMenusTraitementPour2EtabAvecFusion"},
    {"ExporteraveclassistantSTSWEB", nullptr},
    {"ExportersanslassistantSTSWEB", nullptr},
    {"CmdAssistantExportMORVANE", "WinMenusTousLesEtablissements"},
    {"CmdPreparerBasePourMorVane", "WinMenusTousLesEtablissements"},
    {"CmdImporterDonneesGEP", nullptr},
    {"CmdExporterAvecAssistant", "WinMenusTousLesEtablissements"},
    {"CmdExporterSansAssistant", "WinMenusTousLesEtablissements"},
    {"MettrejourlesdonnesenseignantsVS1", nullptr},
    {"CmdImporterNouveauxElevesGEP", nullptr},
    {"CmdMAJElevesGEP", nullptr},
};

// Runs at the end of the File rules and goes through the whole table, including commands those
// rules have just hidden. An empty establishment list is passed on as it is.
void reglesSousMenusEtablissements(TModeleMenus& m, const std::vector<TEtablissementMenu>& etablissements) {
  for (const TRegleParEtablissement& r : ReglesParEtablissement) {
    TElementMenu& e = m.Item(r.Nom);
    const std::string choix = r.CleChoix ? TexteTraduit(r.CleChoix) : std::string();
    CreerSousMenuEtablissements(m, r.Nom, etablissements, choix, e.GestionnaireDeclare);
  }
}

}  // namespace

namespace {
// False until a context is built with a base. A context built without one leaves it alone, so the
// value of the last base display stays after the return to the start menu.
bool GenreRessourcePublie = false;
}  // namespace

bool DernierGenreRessource() { return GenreRessourcePublie; }
void PublierGenreRessource(bool genreRessource) { GenreRessourcePublie = genreRessource; }

// Members are initialised in the order of the class declaration, so K and G are ready when the
// later fields use them, and Etat comes last, which is why the initialisers read the parameter
// etat. The avecBase tests stop the display queries when there is no base. For example G = 5 gives
// GenreRessource true and GenreEleves false; without a base G is 0 and both are false.
TContexteMiseAJourMenus::TContexteMiseAJourMenus(const IEtatMenus& etat, bool avecBase)
    : AvecBase(avecBase),
      Modifiable(!etat.EnConsultation()),
      K(avecBase ? etat.TypeAffichageCourant() : 0),
      G(avecBase ? etat.GenreAffichageCourant() : 0),
      GenreRessource(EstGenreRessource(G)),
      GenreEleves(G == 4),
      AvecCoursExtraits(avecBase && etat.NombreCoursExtraits() > 0),
      AvecExtraction(AvecCoursExtraits || (avecBase && etat.RencontresExtraites())),
      SelectionServices(avecBase && etat.NombreSelectionnes(9) > 0),
      SelectionMEF(avecBase && etat.NombreSelectionnes(8) > 0),
      SelectionGenreCourant(avecBase && G != 0 && etat.NombreSelectionnes(G) > 0),
      SelectionConseils(avecBase && etat.NombreSelectionnes(13) > 0),
      SelectionMatieres(avecBase && (etat.FicheCouranteEst("TFichePoidsMatieres") ? etat.SelectionPoidsMatieres()
                                                                                  : etat.NombreSelectionnes(1) > 0)),
      AvecSelectionRencontres(avecBase && etat.AvecSelectionRencontres()),
      AvecInfosAffichage(avecBase && etat.AvecInfosAffichage()),
      PlanningCours(avecBase && etat.FenetrePlanningOuverte() && G == 7),
      OngletRencontres(avecBase && etat.EstOnglet("RENC", "RENC")),
      OngletRencontresProf(avecBase && etat.EstOnglet("RENC", "PROF")),
      OngletRencontresEleve(avecBase && etat.EstOnglet("RENC", "ELEVE")),
      OngletRencontresResp(avecBase && etat.EstOnglet("RENC", "RESP")),
      OngletRencontresSession(avecBase && etat.EstOnglet("RENC", "SESS")),
      TableRencontres(avecBase && (etat.TableRencontreAffichee() || etat.FicheCouranteEst("TFicheTableRencontre"))),
      Etat(etat) {
  if (avecBase) PublierGenreRessource(GenreRessource);
}

// With neither a base nor the start menu on screen the model is left untouched, and just the
// visibility of the mail, label and SMS buttons is worked out.
void TContexteMiseAJourMenus::MettreAJour(TModeleMenus& modele) {
  // Starts from all false, so in the start menu the save, print and mail-merge buttons end up
  // disabled without a rule of their own.
  Boutons = {};
  Boutons.CollectionAffichages = AvecBase;
  if (AvecBase) {
    MettreAJourMenuFichier(modele);
    MettreAJourMenuEditer(modele);
    ReglesVerrous(modele);
    ReglesCalcul(modele);
    RaccourcisVerrous(modele);
    MettreAJourMenuOptions(modele);
    if (!Modifiable) ReglesConsultation(modele);
    ReglesExtraction(modele);
    // Must stay last of the rules: it tests the final visibility of the Edit menu's items to
    // decide whether the menu itself is enabled.
    ReglesFermetureEditer(modele);
  } else if (Etat.MenuDebutAffiche()) {
    MettreAJourMenuDebut(modele);
  }
  Boutons.CourrierVisible = Boutons.EtiquetteVisible = Fonction("GestionCourrier");
  Boutons.SMSVisible = Fonction("GestionSMS");
  if (!AvecBase) return;
  // Read after all the rules, so the buttons copy the final Enabled of the items. Visible is not
  // looked at.
  Boutons.Enregistrer = modele.Item("CmdEnregistrer").Enabled;
  Boutons.Imprimer = modele.Item("CmdImprimer1").Enabled;
  // In consultation the mail-merge buttons stay disabled.
  Boutons.CourrierActif = Modifiable && Etat.PeutEnvoyerCourrier();
  Boutons.EtiquetteActif = Modifiable && Etat.PeutImprimerEtiquettes();
  Boutons.SMSActif = Modifiable && Etat.PeutEnvoyerSMS();
}

void TContexteMiseAJourMenus::MettreAJourMenuDebut(TModeleMenus&) {}

// Sets the simple items first, then the items and titles that depend on them through
// m.Item(...).Visible. Moving a dependent line above its source would make it read the state left
// by the previous update.
void TContexteMiseAJourMenus::MettreAJourMenuFichier(TModeleMenus& m) {
  const bool mod = Modifiable;
  const std::uint8_t source = Etat.BaseConstruiteDepuis();
  // Needed by both imports of a second base. One qualified establishment gives true; two give
  // false whatever the qualification.
  const bool unEtablissement = Etat.NombreEtablissements() < 2 && Etat.EtablissementQualifie();
  for (std::string_view n : {"FileMenu", "CmdRechercherBase", "CmdQuitter", "Trait4Fichier"}) reglesMontrer(m, n, true);
  // The Assistance menu is declared with its own table; it stays in every mode.
  if (TElementMenu* assistance = m.Element("Assistance2")) assistance->Visible = true;
  for (std::string_view n : {"CmdConvertirunebase", "Trait1Fichier", "CmdEnregistrerSous", "Enregistrerunearchive1"})
    reglesMontrer(m, n, mod);
  for (std::string_view n : {"EnvoiBaseAssistance2", "CmdParamsInfosDynamiques", "N18", "CmdParametresConnexion", "N19"})
    if (TElementMenu* e = m.Element(n)) e->Visible = mod;
  reglesMontrerActif(m, "CmdFusionnerAvec", mod);
  reglesMontrer(m, "CmdCreerDepuisGEP", mod && Fonction("LectureGEP"));
  reglesMontrer(m, "CmdApartirdeGEP", m.Item("CmdCreerDepuisGEP").Visible);
  reglesMontrer(m, "CmdCreerDepuisPROSEC", mod && Fonction("LecturePROSEC"));

  reglesMontrer(m, "STSWEBTitre", mod && Fonction("ImportSTSWEB"));
  // When the title is hidden the items of this block keep the state of an earlier update. Inside
  // it mod is already true, since the title needs it.
  if (m.Item("STSWEBTitre").Visible) {
    reglesMontrer(m, "STSWEBConstruireBase", mod && Fonction("ImportSTSWEB"));
    reglesMontrer(m, "STSWEBImporter2Base", mod && source == ReglesDepuisSTSWEB && Fonction("GestionNEtablissement") &&
                                                Fonction("LectureGEP") && unEtablissement);
    reglesMontrer(m, "CmdImportSTSVSProf", mod && source == ReglesDepuisSTSWEB && Fonction("ImportSTSWEB"));
    reglesMontrerActif(m, "CmdImporterElevesSTSWEB", mod && Fonction("ImportSTSWEB"));
    reglesLegende(m, "CmdImporterElevesSTSWEB",
                  Etat.AvecEleves() ? "WinMenusImporterLesNouveauxElevesSTSWEB" : "WinMenusImporterElevesSTSWEB");
    reglesMontrerActif(m, "CmdMettreAJourDonneesElevesSTSWEB", m.Item("CmdImporterElevesSTSWEB").Visible && Etat.AvecEleves());
    reglesMontrerActif(m, "CmdMettrejourlescodificationsSTSWEB", m.Item("CmdImporterElevesSTSWEB").Visible);
    reglesMontrer(m, "CmdExporterElevesSCONET", Fonction("ImportSTSWEB"));
    reglesMontrer(m, "STSWEBEtablirCorrespondances", mod && Fonction("ExportSTSWEB"));
    for (std::string_view n : {"ExporteraveclassistantSTSWEB", "ExportersanslassistantSTSWEB"})
      reglesMontrer(m, n, mod && Fonction("ExportSTSWEB") && source == ReglesDepuisSTSWEB);
    reglesMontrer(m, "STSWEBVisualiserXML", false);
  }
  // The title is tested as well, because STSWEBConstruireBase may still hold an older Visible when
  // the block above was skipped.
  reglesMontrer(m, "CmdApartirdeSTS", m.Item("STSWEBTitre").Visible && m.Item("STSWEBConstruireBase").Visible);

  for (std::string_view n : {"CmdAssistantExportMORVANE", "CmdPreparerBasePourMorVane"})
    reglesMontrerActif(m, n, mod && Fonction("GestionMorvane"));
  reglesMontrer(m, "CmdPreparerBasePourMorVaneAv5", false);
  reglesMontrer(m, "CmdExporterVersCharlemagne", mod && Fonction("ExportCharlemagne"));
  // A base built from nothing (0) is accepted here beside a GEP one, unlike the exports with and
  // without assistant below, which need source 1.
  reglesMontrer(m, "CmdImporterDonneesGEP", mod && Fonction("ExportGEP") && (source == ReglesDepuisGEP || source == 0));
  reglesMontrer(m, "CmdImporter2BaseGEP", mod && source == ReglesDepuisGEP && Fonction("GestionNEtablissement") &&
                                              Fonction("LectureGEP") && unEtablissement);
  reglesMontrer(m, "CmdImporterDonneesPROSEC", mod && Fonction("LecturePROSEC"));
  reglesMontrer(m, "Trait2Fichier", mod && (Fonction("LectureGEP") || Fonction("LecturePROSEC")));

  TElementMenu& enregistrer = m.Item("CmdEnregistrer");
  enregistrer.Visible = mod;
  // Set apart from Visible: it needs an open session and a file name that is not that of an
  // archive. Boutons.Enregistrer copies this value at the end of the update.
  enregistrer.Enabled = Etat.SessionOuverte() && !TArchivageBase::EstArchive(Etat.NomFichierBase());

  reglesMontrerActif(m, "CmdImporterASCII", mod);
  TElementMenu& pressePapier = m.Item("CmdImporterPressePapier");
  pressePapier.Visible = m.Item("CmdImporterASCII").Visible;
  pressePapier.Enabled = m.Item("CmdImporterASCII").Enabled && Etat.PressePapierAvecTexte();
  reglesMontrerActif(m, "CmdExporterASCII", mod);
  for (std::string_view n : {"CmdExporterAvecAssistant", "CmdExporterSansAssistant"})
    reglesMontrer(m, n, mod && Fonction("ExportGEP") && source == ReglesDepuisGEP);
  const bool exportASCII = m.Item("CmdExporterASCII").Visible;
  reglesMontrer(m, "CmdExporterVersVS589", exportASCII && Fonction("ExportVersVS589"));
  // Enabled as the item before it in the menu.
  m.Item("CmdExporterVersVS589").Enabled = m.Item("CmdPreparerBasePourMorVaneAv5").Enabled;
  reglesMontrer(m, "CmdConfigExportAutoMorVane", exportASCII && Fonction("GestionMorvane"));
  const std::uint8_t genre = Etat.GenreAffichageCourant();
  // Teachers, students and rooms (2, 4, 6) have the calendar export; with classes (3) or groups
  // (5) current the item is hidden whatever the user's rights.
  reglesMontrer(m, "CmdExportICAL", (genre == 2 || genre == 4 || genre == 6) && Etat.DroitExportCalendriers());
  m.Item("CmdImprimer1").Enabled = Etat.FenetreCourantePeutImprimer();
  reglesMontrer(m, "CmdImprimerCommandeSMS", Fonction("GestionSMS") && !Etat.EnConsultation());
  reglesMontrer(m, "CmdPublicationHTML1", mod && Etat.PublicationHTMLPossible());
  reglesMontrer(m, "CmdGenerationPagesHTML", m.Item("CmdPublicationHTML1").Visible);
  for (std::string_view n : {"CmdGererPagesHTML", "CmdRepertoirePagesHTML"})
    reglesMontrer(m, n, m.Item("CmdGenerationPagesHTML").Visible);
  reglesMontrer(m, "CmdCreerVersionConsultable", mod);
  reglesMontrer(m, "CmdMajSMS", Fonction("GestionSMS") && !Etat.EnConsultation());
  reglesMontrer(m, "CmdExporterVersKLUDA", Fonction("ImportKLUDA") && exportASCII);
  for (std::string_view n : {"CmdExporterVersKLUDAActualise", "CmdExporterVersKLUDAEleves"})
    reglesMontrer(m, n, m.Item("CmdExporterVersKLUDA").Visible);
  reglesMontrerActif(m, "CmdExporterVersPROSEC", mod && Fonction("ImportExportPROSEC"));
  // Needs at least three teachers: with 2 the item is hidden, with 3 the other conditions decide.
  // A source of 0 or 1 passes, 2 does not.
  reglesMontrerActif(m, "MettrejourlesdonnesenseignantsVS1", mod && source != ReglesDepuisSTSWEB && Fonction("ImportGEP") &&
                                                                  Etat.NombreProfesseurs() > 2 && Etat.EnseignantsGEPPresents());
  reglesMontrerActif(m, "CmdImporterNouveauxElevesGEP", mod && Fonction("ImportGEP"));
  reglesLegende(m, "CmdImporterNouveauxElevesGEP",
                Etat.AvecEleves() ? "WinMenusImporterLesNouveauxEleves" : "WinMenusImporterEleves");
  reglesMontrer(m, "CmdMAJElevesGEP", m.Item("CmdImporterNouveauxElevesGEP").Visible && Etat.AvecEleves());
  m.Item("CmdMAJElevesGEP").Enabled = m.Item("CmdImporterNouveauxElevesGEP").Enabled;

  // These two entries come after their items because each is shown as soon as one of the items
  // listed for it is. CmdImporterDonneesPROSEC and CmdExporterVersPROSEC count for both.
  reglesMontrer(m, "GEP", reglesUnVisible(m, {"CmdCreerDepuisGEP", "CmdCreerDepuisPROSEC", "MettrejourlesdonnesenseignantsVS1",
                                              "CmdImporterNouveauxElevesGEP", "CmdMAJElevesGEP", "CmdImporterDonneesGEP",
                                              "CmdImporterDonneesPROSEC", "CmdExporterAvecAssistant",
                                              "CmdExporterSansAssistant", "CmdExporterVersPROSEC"}));
  reglesMontrer(m, "ImportExport1", reglesUnVisible(m, {"CmdImporterASCII", "CmdImporterDonneesPROSEC", "CmdAssistantExportMORVANE",
                                                        "CmdPreparerBasePourMorVane", "CmdExporterVersVS589", "CmdExporterVersPROSEC",
                                                        "CmdExporterVersKLUDA", "CmdExporterASCII"}));
  reglesSousMenusEtablissements(m, Etat.EtablissementsDeLaBase());
}

// The common rules must run first: the lines after the call replace what they set or add entries
// of the single-user program. Called the other way round, the common rules would have the last
// word.
void TContexteMiseAJourMenusVedaderir::MettreAJourMenuFichier(TModeleMenus& m) {
  TContexteMiseAJourMenus::MettreAJourMenuFichier(m);
  for (std::string_view n : {"CmdChangerEmploiDuTemps", "CmdChangerDeConnexion", "CmdModeFonctionnement", "CmdChangerMotDePasse",
                             "CmdModifierSonLoginParProf", "CmdAdminUserAppliCharge"})
    reglesMontrer(m, n, false);
  reglesMontrer(m, "NouvelleBase", Modifiable);
  reglesMontrer(m, "CmdCreerVersionConsultable", Modifiable);
  reglesMontrer(m, "CmdChargerBase", true);
  reglesMontrer(m, "LireuneArchive1", true);
  reglesMontrer(m, "RouvrirUneBase", Etat.BasesRecentesAffichees());
}

// Runs without a base, so K, G and the selection fields are 0 or false here and are of no use;
// Modifiable and the features are read in both cases.
void TContexteMiseAJourMenusVedaderir::MettreAJourMenuDebut(TModeleMenus& m) {
  const bool mod = Modifiable;
  for (std::string_view n : {"Fichier1", "Chargerunebase1", "Rechercherunebase", "Quitter1", "Recuprerunebasecompacte1", "Assistance1"})
    reglesMontrer(m, n, true);
  for (std::string_view n : {"Nouvellebase1", "Convertirunebase2", "N16", "Archiveretcompacterunebase1", "N12", "EnvoiBaseAssistance1",
                             "ParamsInfosDynamiques1", "N14", "ParametresConnexion1", "N15"})
    reglesMontrer(m, n, mod);
  reglesMontrer(m, "RouvrirUneBaseDebut", Etat.BasesRecentesAffichees());
  const bool gep = mod && Fonction("LectureGEP");
  for (std::string_view n : {"ConstruireBaseDepuisGEP1", "GEP3", "CmdApartirdeGEP1"}) reglesMontrer(m, n, gep);
  reglesMontrer(m, "ConstruireUneBaseDepuisPROSEC1", mod && Fonction("LecturePROSEC"));
  const bool sts = mod && Fonction("ImportSTSWEB");
  reglesMontrer(m, "STSWEB", sts);
  reglesMontrer(m, "CmdApartirdeSTS1", sts);
  if (sts) reglesMontrer(m, "STSWEBVisualiser", false);
}

}  // namespace brevanor
