// The rules of the Extract menu.
#include <string>
#include <string_view>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "app/application/menus/MenusReglesOutils.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"

namespace brevanor {
namespace {

// These values are compared with K. The separator rule tests 8 to 10 as one range, so Absences,
// Quotidien and Conseils must stay consecutive.
constexpr std::uint8_t ExtractionServices = 6, ExtractionGEP = 7, ExtractionAbsences = 8, ExtractionQuotidien = 9,
                       ExtractionConseils = 10, ExtractionRencontres = 11;
constexpr std::uint8_t ExtractionDepuisSTSWEB = 2;
// The longest family name the base's settings hold.
constexpr std::size_t ExtractionLongueurFamille = 30;

// The key's translation, else the item's design-time text.
std::string extractionTexte(const TElementMenu& e, const char* cle) {
  // An empty translation counts as a missing one, so the caption falls back to the item's own
  // default text instead of going blank.
  std::string t = TexteTraduit(cle);
  return t.empty() ? e.TexteDefaut : t;
}

// The seven families of courses: the caption of the naming item from the family's name, taken
// by the choose, add and remove items of the same number.
void extractionFamilles(TModeleMenus& m, const IEtatMenus& etat) {
  // Numbers 1 to 4 and 5 to 7 differ in both translation key and separator. With the name "Sport",
  // family 2 reads "FicMenusMenuFamille2" and appends " : Sport", while family 6 reads
  // "FicMenusFamille6" and appends " Sport".
  for (std::uint8_t i = 1; i <= 7; ++i) {
    const std::string numero = std::to_string(i);
    // This reference is still read after further calls to Item for the same family, so those calls
    // must not move the items already handed out.
    TElementMenu& nommer = m.Item("CmdNommerFamille" + numero);
    const std::string nom = platform::PremiersCaracteres(etat.NomFamilleCours(i), ExtractionLongueurFamille);
    const std::string cle = (i <= 4 ? "FicMenusMenuFamille" : "FicMenusFamille") + numero;
    nommer.Legende = extractionTexte(nommer, cle.c_str());
    // A family without a name keeps the bare caption, with no dangling separator.
    if (!nom.empty()) nommer.Legende += (i <= 4 ? " : " : " ") + nom;
    for (const char* famille : {"CmdChoisirFamille", "CmdAjouterFamille", "CmdEnleverFamille"})
      m.Item(famille + numero).Legende = nommer.Legende;
  }
}

}  // namespace

// The order of the steps matters: several rules read back the Visible flag or caption that an
// earlier step wrote, and the shortcut step at the end relies on the final visibility of two
// items.
void TContexteMiseAJourMenus::ReglesExtraction(TModeleMenus& m) {
  const bool conseils = K == ExtractionConseils, rencontres = K == ExtractionRencontres;
  const bool planning = Etat.FenetrePlanningOuverte();
  const bool servicesAnnuel = ReglesAffichageServicesAnnuel(*this);
  // Services count as the context either through K or through the annual services display,
  // whatever K is then.
  const bool contexteServices = K == ExtractionServices || servicesAnnuel;

  // 1. Ctrl+U extracts the whole list of resources and subjects, the selection elsewhere.
  const bool toutParCtrlU = GenreRessource || G == 1;
  m.Item("CmdToutExtraire").Raccourci = toutParCtrlU ? "Ctrl+U" : "";
  // Three outcomes: Ctrl+U when the whole-list item does not hold it; otherwise Ctrl+X, or no
  // shortcut at all if the list reports that it takes none.
  m.Item("CmdExtraireSelection").Raccourci = toutParCtrlU ? (Etat.ListeSansRaccourci() ? "" : "Ctrl+X") : "Ctrl+U";

  // 2, 3.
  reglesLegende(m, "CmdEnleverCoursDeSelection",
                K == ExtractionServices || servicesAnnuel ? "FicMenusMenuEnleverCoursCorrespondants"
                                                          : "FicMenusMenuEnleverCoursSelection");
  bool ongletRessourceQuotidien = false;
  for (std::string_view t : {"PROF", "CLA", "GROUPE", "ELEVE", "SALLE"}) ongletRessourceQuotidien |= EstOnglet("QUOTI", t);
  // In the QUOTI case, being on one of the five tabs disables the item, except on the CLA tab's
  // PLANNING display, which keeps it enabled.
  m.Item("Extraire1").Enabled =
      !(EstAffichageZA("PROF", "POLE") || EstOngletZA("REPAR") || ReglesEtatDebutCours(*this) ||
        (K == ExtractionQuotidien && ongletRessourceQuotidien && !EstAffichage("QUOTI", "CLA", "PLANNING")));

  // 4 to 7: the whole list and the selection.
  reglesMontrerActif(m, "CmdDefinirExtraction", ((G == 7 || GenreRessource) && !servicesAnnuel) || (G == 12 && Etat.AvecRencontres()));
  TElementMenu& tout = m.Item("CmdToutExtraire");
  // Reads the visibility of CmdDefinirExtraction, so that item's rule has to run first; the other
  // terms add cases where the whole list can be extracted without that item being shown.
  tout.Visible = m.Item("CmdDefinirExtraction").Visible || G == 1 || G == 17 || (planning && Etat.PlanningAccepteToutExtraire()) ||
                 OngletRencontresEleve || GenreEleves;
  // The item can be visible yet disabled: once every row of the list is extracted, nothing is left
  // for it to do.
  tout.Enabled = Etat.ListeAvecLignesNonExtraites();
  reglesLegende(m, "CmdExtraireSelection", conseils ? "FicMenusMenuExtraireConseilSelectionne" : "FicMenusMenuExtraireSelection");
  reglesLegende(m, "CmdEnleverSelection", conseils ? "FicMenusMenuEnleverConseilSelectionne" : "FicMenusMenuEnleverSelection");
  // What counts as a selection depends on the context. With G == 7 an existing extraction is
  // enough, while the other cases each ask for a selection of their own kind.
  const bool selection = (G == 7 && AvecExtraction) ||
                         ((GenreRessource || K == ExtractionAbsences || K == ExtractionQuotidien || GenreEleves || G == 17) &&
                          SelectionGenreCourant) ||
                         (K == ExtractionGEP && SelectionServices) || (conseils && SelectionConseils) ||
                         (rencontres && AvecSelectionRencontres);
  for (std::string_view n : {"CmdExtraireSelection", "CmdEnleverSelection"}) reglesMontrerSi(m, n, tout.Visible || conseils, selection);
  TElementMenu& ajouter = m.Item("CmdAjouterSelection");
  // Follows CmdExtraireSelection, whose visibility was set just above, but narrows it to G == 7 or
  // the meetings context.
  ajouter.Visible = m.Item("CmdExtraireSelection").Visible && (G == 7 || rencontres);
  // An open zoom grid takes over the decision entirely: the meeting grid's selection is consulted
  // only when no zoom grid is open.
  ajouter.Enabled = Etat.GrilleZoomOuverte() ? AvecExtraction && Etat.SelectionDansGrilleZoom()
                                             : Etat.GrilleRencontresAffichee() && AvecSelectionRencontres;

  // 8 to 10: councils, the separator, the main teachers and the teams.
  reglesMontrerSi(m, "ExtraireTousLesConseils", EstOnglet("CONS", "CONS"), Etat.ConseilsSessionNonExtraits());
  reglesMontrerSi(m, "ExtraireLesConseilsDuProfesseur", EstOnglet("CONS", "CONS"), Etat.SessionConseilCourante());
  // The separator goes for K equal to 6, 8, 9 or 10, but stays for 7 and 11 unless the annual
  // services display or a planning window hides it.
  reglesMontrer(m, "N2", !(K == ExtractionServices || (K >= ExtractionAbsences && K <= ExtractionConseils) || servicesAnnuel || planning));
  reglesMontrerActif(m, "CmdExtraireProfsPrincipaux", EstOngletZA("PROF"));
  const bool classesSelectionnees = Etat.NombreSelectionnes(3) > 0;
  for (std::string_view n : {"CmdExtraireProfsPrincipauxSelection", "CmdExtraireEquipePedagogiqueSelection", "CmdExtraireGroupesDeSelection"})
    reglesMontrerSi(m, n, EstOngletZA("CLA"), classesSelectionnees);

  // 11 to 13: the courses of the selection, the resources of the extraction, the searches by kind.
  const bool coursDeSelection = (GenreRessource || G == 1) && !Etat.GrilleSemaineCourante() && !planning;
  for (std::string_view n : {"CmdExtraireCoursDeSelection", "CmdAjouterCoursDeSelection"})
    reglesMontrerSi(m, n, coursDeSelection, G == 1 ? SelectionMatieres : SelectionGenreCourant);
  // Removal is offered more widely than extracting or adding, since it also shows in the services
  // displays. It depends on there being an extraction to remove from, not on a selection.
  reglesMontrerSi(m, "CmdEnleverCoursDeSelection",
                  coursDeSelection || EstAffichage("ZOKANNUEL", "PROF", "SERV") ||
                      (contexteServices && !Etat.AffichageCourantNomme("DISCIPLINE")),
                  AvecExtraction);
  for (std::string_view n : {"CmdExtraireRessourcesDeSelection", "Nommerlextraction1", "Choisirlextraction1", "Ajouterlextraction1",
                             "Enleverlextraction1", "CmdExtraireCoursComplexes", "CmdExtraireCoursAsynchrones"})
    reglesMontrer(m, n, G == 7);
  m.Item("CmdExtraireRessourcesDeSelection").Enabled = AvecCoursExtraits || (contexteServices && SelectionGenreCourant);
  for (std::string_view n : {"CmdExtraireCoursComplexes", "CmdExtraireCoursAsynchrones"}) m.Item(n).Enabled = G == 7;
  reglesMontrerActif(m, "CmdExtraireCoursCoEnseignement", G == 7 && Fonction("GestionCoEnseignement"));
  reglesMontrerActif(m, "CmdCrsProblemeSite", G == 7 && Etat.BaseAvecSites());
  // With a single period a course cannot vary over the year, so the search needs at least two.
  reglesMontrerActif(m, "CmdExtraireCoursNonConstantsSurAnnee", G == 7 && Etat.NombrePeriodes() > 1);

  // 14, 15: the families and the captions of the ready-made searches.
  extractionFamilles(m, Etat);
  struct TRecherche {
    const char* Nom;
    const char* Cle;
    bool AnneeComplete;  // says so when the weeks shown are not the whole year
  };
  static constexpr TRecherche Recherches[] = {
      {"CmdExtraireCoursNonPlacables", "FicMenusMenuExtraireCoursNonPlacables", true},
      {"CmdExtraireCoursNonExportables", "FicMenusMenuExtraireCoursNonExportables", true},
      {"CmdExtraireCoursNonExportablesProeco", "FicMenusMenuExtraireCoursNonExportablesProeco", true},
      {"CmdExtraireCoursMalImprimables", "FicMenusMenuExtraireCoursMalImprimables", true},
      {"CmdExtraireCoursNonExportablesVersSTS", "FicMenusMenuExtraireCoursNonExportablesVersSTS", false},
  };
  // Empty when the weeks shown already cover the year. Otherwise it carries its own leading space,
  // so it can be appended directly to a caption.
  const std::string anneeComplete = Etat.SemainesAnneeComplete() ? std::string() : " " + TexteTraduit("FicMenusMenuAnneeComplete");
  for (const TRecherche& r : Recherches) {
    reglesLegende(m, r.Nom, r.Cle);
    // The suffix is added after reglesLegende has set the caption, so updating the menus again
    // does not pile up suffixes.
    if (r.AnneeComplete) m.Item(r.Nom).Legende += anneeComplete;
  }

  // 16 to 18: which searches show and run.
  const bool cours = G == 7;
  // Searches built on this flag need modifiable data as well as G == 7; those built on cours alone
  // remain available when nothing may be modified.
  const bool recherches = Modifiable && cours;
  reglesMontrer(m, "CmdChoisirCrsDepositionner", recherches);
  reglesMontrerActif(m, "CmdExtraireCoursNonPlacables", recherches);
  reglesMontrerActif(m, "CmdExtraireCoursNonExportables", recherches && Fonction("GestionMorvane"));
  reglesMontrerActif(m, "CmdExtraireCoursNonExportablesProeco", recherches && Fonction("ImportExportPROSEC"));
  reglesMontrerActif(m, "CmdExtraireCoursMalImprimables", recherches);
  reglesMontrer(m, "CmdExtraireCoursNonExportablesVersSTS",
                recherches && Fonction("ExportSTSWEB") && Etat.BaseConstruiteDepuis() == ExtractionDepuisSTSWEB);
  reglesMontrerActif(m, "CmdExtraireCoursMauvaisePlace", cours);
  reglesMontrerSi(m, "CmdExtraireCoursAvecProblemeSalle", cours, true);
  reglesMontrerSi(m, "ExtraireLesCoursSoumisAUneRecreation1", cours, Etat.AvecRecreations());
  TElementMenu& mef = m.Item("CmdExtraireCoursMEFsNonConformes");
  // This one answer decides both the caption and, further down, which relations must exist for the
  // item to be enabled.
  const bool mefSource = Etat.MEFDepuisSourceAdministrative();
  if (mefSource) {
    const std::string format = extractionTexte(mef, "FicMenusExtraireCoursMEFsNonConformesGEP");
    // The key is recorded by hand because this branch writes the formatted caption itself instead
    // of going through reglesLegende.
    mef.CleLegende = "FicMenusExtraireCoursMEFsNonConformesGEP";
    const std::string source = Etat.NomSourceAdministrative();
    // An exception leaving this method would skip all the rules below, including the final
    // shortcut step, so a bad translation must be absorbed here.
    try {
      mef.Legende = Formater(format, {source});
    } catch (const EErreurFormat&) {
      mef.Legende = format;  // a translation that does not take the name keeps its text
    }
  } else {
    reglesLegende(m, mef.Nom, "FicMenusExtraireCoursMEFsNonConformesZoK");
  }
  reglesMontrerSi(m, mef.Nom, recherches && Fonction("ImportGEP") && Fonction("PrevisionServices"),
                  mefSource ? Etat.AvecRelationsMatiereMEFSource() : Etat.AvecRelationsClassePrevisionMEF());

  // 19, 20: the courses of the services and the meetings of the selection.
  reglesMontrerSi(m, "CmdExtraireCoursDesServices",
                  (K == ExtractionServices && G != 2) || EstAffichage("ZOKANNUEL", "CLA", "SERV") ||
                      EstAffichage("ZOKANNUEL", "PROF", "SERV"),
                  AvecExtraction && contexteServices);
  for (std::string_view n : {"CmdExtraireRencontresDeSelection", "CmdAjouterRencontresDeSelection", "CmdEnleverRencontresDeSelection"})
    reglesMontrerSi(m, n, OngletRencontresProf || OngletRencontresEleve, SelectionGenreCourant);

  // The items whose design gives Ctrl+U too keep it only while the item given Ctrl+U above is
  // hidden: two shown items of one shortcut would leave the key doing nothing.
  const bool ctrlUPris = m.Item(toutParCtrlU ? "CmdToutExtraire" : "CmdExtraireSelection").Visible;
  // The shortcut is written on every update, so it comes back once the competing item is hidden.
  // For example, with G == 7, GenreRessource false and no annual services display,
  // CmdDefinirExtraction is shown, hence CmdToutExtraire and CmdExtraireSelection too; the latter
  // holds Ctrl+U, and both items here lose it.
  for (std::string_view n : {"CmdExtraireCoursDeSelection", "CmdExtraireRessourcesDeSelection"})
    m.Item(n).Raccourci = ctrlUPris ? "" : "Ctrl+U";
}

}  // namespace brevanor
