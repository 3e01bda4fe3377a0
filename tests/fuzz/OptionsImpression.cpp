// Print options read from any property bag (its TLV image): the report's, a printable's,
// every target's and those every dialog shares, each from its node or, without one, from the
// bag itself; a printed timetable's grid options, a timetable print's and a planning's; and a
// table of e-mail recipients read from the bag; the planning and daily study-hall print dialogs' own keys, the school calendar's. What is read is bounded, and written then read again it writes the same keys and
// values. A list report reads its panel's choices and its targets' options from the same bag,
// and a label print its sheet, label and printer settings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "Fuzz.h"
#include "OptionsImpression.h"
#include "platform/Flux.h"
#include "print/framework/OptionsGrille.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/SourcesListes.h"
#include "print/daily/AbsencesCoursNonAssuresImp.h"
#include "print/daily/CalendrierImp.h"
#include "print/daily/CoursNonAssuresImp.h"
#include "print/daily/ListeAbsencesImp.h"
#include "print/daily/RecapRemplacementsImp.h"
#include "print/daily/StatistiquesAbsencesImp.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "print/lists/councils/ConseilsListeImp.h"
#include "print/lists/meetings/DesiderataRencontresImp.h"
#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/lists/meetings/ListeProfesseursRencontreImp.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "print/lists/ContraintesMatieresImp.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/EtatServicesImp.h"
#include "print/lists/ModesFiche.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/ListeCoursImp.h"
#include "print/lists/FichesIdentiteImp.h"
#include "print/lists/PoidsMatieresImp.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/EtiquettesImp.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/models/ModeleImpressionPlanning.h"
#include "print/timetables/models/ImpressionPermanenceJournaliere.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace {

using namespace brevanor;

std::vector<std::uint8_t> optionsImage(const TProprietes& sac) {
  platform::TFluxMemoire f;
  TSauvegardeurTLV::EcrireTLV(&sac, f);
  return f.Octets();
}

bool optionsPoliceBornee(const TPoliceImpression& p) {
  return p.TailleSouhaitee >= TaillePoliceMinImp && p.TailleSouhaitee <= TaillePoliceMaxImp &&
         p.TailleMin >= TaillePoliceMinImp && p.TailleMin <= TaillePoliceMaxImp;
}

bool optionsMargesBornees(const TMargesBase& m) {
  for (double v : m.Valeurs)
    if (!(v >= 0 && v <= m.ValeurMax())) return false;
  return true;
}

template <class T>
TPossede<T> optionsCreer() {
  if constexpr (std::is_same_v<T, TOptionsImpressionCommun>)
    return CreerPossede<T>(std::string(fuzz::DossierPDFEssai));
  else if constexpr (std::is_same_v<T, TOptionsImprimablePlanning>)
    return CreerPossede<T>(PlanningGeneral);
  else
    return CreerPossede<T>();
}

// A table of recipients as every reader must leave it: addresses present, each once, no
// control character in a name or an address.
bool optionsDestinatairesSains(const TTableEmailDestinataires& t) {
  const auto sain = [](const std::string& s) {
    return std::ranges::none_of(s, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  };
  for (std::int32_t i = 0; i < t.Nombre(); ++i) {
    if (t.GetEmail(i).empty() || !sain(t.GetEmail(i)) || !sain(t.GetNom(i))) return false;
    for (std::int32_t j = 0; j < i; ++j)
      if (t.GetEmail(j) == t.GetEmail(i)) return false;
  }
  return true;
}

// Reads the options from the node (or the bag), then checks that writing and reading back
// gives the same image.
template <class T>
T* optionsLire(TProprietes& sac, std::string_view noeud, TPossede<T>& options) {
  options = optionsCreer<T>();
  TProprietes* source = &sac;
  TypeValeurProp v;
  try {
    if (sac.Trouver(noeud, v) && v.Genre() == tvProprietes) source = v.Proprietes();
    options->LireProprietes(*source);
  } catch (const EExceptionPropriete&) {
    return nullptr;  // a value of another kind, or a path through a value
  }
  auto ecrit = CreerPossede<TProprietes>();
  options->EcrireProprietes(*ecrit);
  auto relu = optionsCreer<T>();
  relu->LireProprietes(*ecrit);
  auto reecrit = CreerPossede<TProprietes>();
  relu->EcrireProprietes(*reecrit);
  if (optionsImage(*ecrit) != optionsImage(*reecrit)) std::abort();
  return options.get();
}

// The label print's printer target, its options made.
struct optionsServicesEtiquettes : fuzz::TServicesRapportListeFuzz {
  TPossede<TCibleRapport> CreerCibleImprimante(TRapport& r) override {
    auto c = TServicesRapportListeFuzz::CreerCibleImprimante(r);
    c->Construire();
    return c;
  }
};

// A label print's options within their bounds.
bool optionsEtiquettesBornees(TImpressionEtiquettes& i) {
  const TRenduPlanche& p = i.Planche();
  const TRenduEtiquetteZOK& r = i.Rendu();
  const auto dans = [](std::int32_t v, std::int32_t min, std::int32_t max) { return v >= min && v <= max; };
  const auto ecarts = [](const TMargesBase& m) {
    return std::all_of(m.Valeurs.begin(), m.Valeurs.end(), [](double v) { return v >= 0 && v <= EcartPlancheMaxCm; });
  };
  return dans(p.NombreEtiquettesX, NombreEtiquettesMin, NombreEtiquettesMax) &&
         dans(p.NombreEtiquettesY, NombreEtiquettesMin, NombreEtiquettesMax) &&
         dans(r.Largeur, TailleEtiquetteMin, TailleEtiquetteMax) && dans(r.Hauteur, TailleEtiquetteMin, TailleEtiquetteMax) &&
         ecarts(p.Marges) && ecarts(p.Gouttieres) && i.Options().OrdreParcours <= OrdreDeHautEnBas &&
         optionsPoliceBornee(i.Options().Police) && optionsMargesBornees(r.Padding) &&
         i.GetRapport().Options().Orientation <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  auto sac = CreerPossede<TProprietes>();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  try {
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);
  } catch (const EExceptionPropriete&) {
  } catch (const platform::EErreurFlux&) {
  }
  TPossede<TOptionsRapport> rapport;
  if (auto* r = optionsLire(*sac, fuzz::NoeudsOptionsImpression[0], rapport)) {
    if (r->Orientation > 1 || !optionsPoliceBornee(r->PolicePied) || !optionsMargesBornees(r->Marges)) std::abort();
  }
  TPossede<TOptionsImprimable> imprimable;
  if (auto* i = optionsLire(*sac, fuzz::NoeudsOptionsImpression[1], imprimable)) {
    if (!optionsPoliceBornee(i->Police) || !optionsPoliceBornee(i->PoliceCommentaire) ||
        !optionsPoliceBornee(i->RenduTitre.Police))
      std::abort();
  }
  TPossede<TOptionsImprimableGrille> grille;
  if (auto* g = optionsLire(*sac, fuzz::NoeudOptionsGrille, grille)) {
    const auto& jours = g->RenduGrille->JoursUtiles;
    if (g->HorairesAffiches > 2 || jours.size() > NombreJoursMaxGrille || !optionsPoliceBornee(g->PoliceTranches) ||
        std::any_of(jours.begin(), jours.end(), [](std::uint32_t j) { return j >= NombreJoursMaxGrille; }))
      std::abort();
  }
  // A printed timetable's grid options: every value read bounded, the order a permutation.
  TPossede<TOptionsImprimableGrilleZOK> programme;
  if (auto* g = optionsLire(*sac, fuzz::NoeudOptionsGrilleProgramme, programme)) {
    const TRenduCoursZOK& r = g->Rendu();
    std::vector<int> ordre = r.OrdreContenu.Ordres();
    std::sort(ordre.begin(), ordre.end());
    const bool permutation = ordre == TOrdresNodeTreeControlZOK::Identite(NombreEltsContenuCours).Ordres();
    if (g->CouleurCours > impCouleurTexteSite || (g->FiltreCours & ~FiltreCoursConnu) != 0 ||
        g->NbTranchesParGrille < 1 || g->NbTranchesParGrille > 999 || !permutation || r.RenduMatiere > 0x03 ||
        r.RenduProf > 0x1F || r.RenduClasseGroupePartie > 0x03)
      std::abort();
  }
  // A timetable print's options: grids on a page, bounded codes and sets of known bits only.
  TPossede<TOptionsImprimableConseils> emploi;
  if (auto* e = optionsLire(*sac, fuzz::NoeudOptionsEmploi, emploi)) {
    const auto dans = [](std::int32_t v, std::int32_t min, std::int32_t max) { return v >= min && v <= max; };
    const TInfosComplementairesEmploi& i = e->InfosComplementaires;
    if (!dans(e->NombreGrilleX(), 1, 8) || !dans(e->NombreGrilleY(), 1, 8) || !dans(e->GrilleAImprimer, 0, 1) ||
        !dans(e->NombreJoursParGrille, 1, 999) || (e->ContenuTitre & ~ContenuTitreConnu) != 0 ||
        (e->ComplementTitre & ~ComplementTitreConnu) != 0 || (i.Infos & ~InfosComplementairesConnues) != 0 ||
        (i.FormatNomProf & ~FormatNomConnu) != 0 || (i.FormatNomEqPed & ~FormatNomConnu) != 0 ||
        (e->SubstitutionFichiers & ~SubstitutionFichiersConnue) != 0 || (e->FiltreCours & ~FiltreCoursConnu) != 0)
      std::abort();
  }
  // A planning's options: its days once each, 0 to 6, its codes and sets of known bits only,
  // its renderings' sets bounded.
  TPossede<TOptionsImprimablePlanning> planning;
  if (auto* p = optionsLire(*sac, fuzz::NoeudOptionsPlanning, planning)) {
    std::vector<std::uint32_t> jours = p->JoursPlanning;
    std::sort(jours.begin(), jours.end());
    const bool joursSains = jours.size() <= NombreJoursMaxGrille &&
                            std::adjacent_find(jours.begin(), jours.end()) == jours.end() &&
                            std::all_of(jours.begin(), jours.end(), [](std::uint32_t j) { return j < NombreJoursMaxGrille; });
    bool rendusBornes = true;
    for (std::uint8_t r = RenduPlanningProfesseur; r <= RenduPlanningSalle; ++r) {
      const TRenduCoursZOK* rendu = p->GetRenduCours(r);
      rendusBornes = rendusBornes && rendu != nullptr && rendu->RenduMatiere <= 0x03 && rendu->RenduProf <= 0x1F &&
                     rendu->RenduClasseGroupePartie <= 0x03;
    }
    if (!joursSains || !rendusBornes || p->GrilleAImprimer > 1 || (p->ContenuTitre & ~ContenuTitrePlanningConnu) != 0 ||
        (p->RenduRessourceTitre & ~RenduRessourceTitreConnu) != 0 || p->NbTranchesParGrille < 1)
      std::abort();
  }
  // The planning print dialog's bag: the report's and its planning's options from their nodes,
  // each of its own keys read on its own and kept within its values.
  {
    TContexteImpression impression;
    TPossede<TRapport> rapport = CreerPossede<TRapportGrilleZOK>(impression);
    (void)Creer<TImprimablePlanning>(*rapport, CreerPossede<TJoursGrilles>(nullptr, PlanningGeneral));
    TListeCibleRapport cibles;
    TModeleImpressionPlanning dialogue(*rapport, cibles, nullptr, AffichagePlanningCours,
                                       TypeDomaineHebdomadaire::AnneeEntiere(), 1);
    dialogue.Lire(*sac);
    if ((dialogue.Cible != CibleGrilleImprimante && dialogue.Cible != CibleGrillePDF) || dialogue.NumeroOnglet < 0 ||
        dialogue.NumeroOnglet > 3 || dialogue.ChoixDonnees > 2 || dialogue.Options().NbTranchesParGrille < 1)
      std::abort();
  }
  // The daily study-hall print dialog's bag: its own keys, its counts of grids per page and of
  // bands per grid and its colouring kept within their values.
  {
    TContexteImpression impression;
    TPossede<TRapport> rapport = CreerPossede<TRapportGrilleZOK>(impression);
    TListeCibleRapport cibles;
    TModeleImpressionPermanenceJournaliere dialogue(*rapport, cibles, nullptr, nullptr, TJeuxCouleurs{});
    dialogue.Preparer();
    dialogue.Lire(*sac);
    const TOptionsImprimablePlanning& o = dialogue.Options();
    const std::int32_t n = o.NbGrillesMaxParPage;
    if ((dialogue.Cible != CibleGrilleImprimante && dialogue.Cible != CibleGrillePDF) || dialogue.NumeroOnglet < 0 ||
        dialogue.NumeroOnglet > 3 || o.NbTranchesParGrille < 1 || o.NbTranchesParGrille > 999 ||
        (n != 1 && n != 2 && n != 3 && n != 4 && n != 6) ||
        (o.CouleurCours != impCouleurSans && o.CouleurCours != impCouleurFondUni) || o.EstPlanningParPeriode)
      std::abort();
  }
  // The school calendar's keys: the first month, the run of months and the calendars per page
  // within their lists, written then read back the same.
  {
    TOptionsCalendrier calendrier;
    calendrier.Lire(*sac);
    if (calendrier.MoisDebut < 0 || calendrier.MoisDebut > 11 || calendrier.DeltaMoisDebutFin < 0 ||
        calendrier.MoisDebut + calendrier.DeltaMoisDebutFin > 11 || calendrier.CalParPage < 0 || calendrier.CalParPage > 3)
      std::abort();
    auto ecrit = CreerPossede<TProprietes>();
    calendrier.Ecrire(*ecrit);
    TOptionsCalendrier relu;
    relu.Lire(*ecrit);
    if (relu.MoisDebut != calendrier.MoisDebut || relu.DeltaMoisDebutFin != calendrier.DeltaMoisDebutFin ||
        relu.CalParPage != calendrier.CalParPage || relu.UneColParMois != calendrier.UneColParMois ||
        relu.AvecQuinzaine != calendrier.AvecQuinzaine || relu.AvecNumeroSemaine != calendrier.AvecNumeroSemaine ||
        relu.AvecJFGrises != calendrier.AvecJFGrises)
      std::abort();
  }
  TPossede<TOptionsCibleImprimante> imprimante;
  (void)optionsLire(*sac, fuzz::NoeudsOptionsImpression[2], imprimante);
  TPossede<TOptionsCiblePDF> pdf;
  if (auto* p = optionsLire(*sac, fuzz::NoeudsOptionsImpression[3], pdf)) {
    if (p->RenduImage.Largeur > TRenduImage::LargeurMax || p->RenduImage.Hauteur < TRenduImage::HauteurMin ||
        p->RenduImage.Format > 3)
      std::abort();
  }
  TPossede<TOptionsCibleEmail> mail;
  if (auto* m = optionsLire(*sac, fuzz::NoeudsOptionsImpression[4], mail)) {
    if (!m->DocumentImprimable && !m->ApercuDansEditeur) std::abort();
  }
  // The column lists' options, from the printable's node.
  TPossede<TOptionsImprimableOldListe> liste;
  if (auto* l = optionsLire(*sac, fuzz::NoeudsOptionsImpression[1], liste)) {
    if (!optionsPoliceBornee(l->Police) || l->NombreLignesParPage != 0) std::abort();
  }
  // The course list's, from the same node: its two options after the list's.
  TPossede<TOptionsListeCours> cours;
  if (auto* l = optionsLire(*sac, fuzz::NoeudsOptionsImpression[1], cours)) {
    if (!optionsPoliceBornee(l->Police) || l->NombreLignesParPage != 0) std::abort();
  }
  TPossede<TOptionsImpressionCommun> communes;
  if (auto* c = optionsLire(*sac, fuzz::NoeudOptionsCommunes, communes)) {
    if (!optionsDestinatairesSains(*c->DestinatairesAutres) || !std::filesystem::path(c->RepertoirePDF).is_absolute())
      std::abort();
  }
  // The recipients table alone, read from the bag itself.
  auto destinataires = CreerPossede<TTableEmailDestinataires>();
  try {
    destinataires->LireProprietes(*sac);
    if (!optionsDestinatairesSains(*destinataires)) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // A list report: its data choice and target from "OptionsInterface", each target's options
  // from "OptionsCibles". The panel shows a choice that exists and a registered target, the
  // report prints to it, and what it writes reads back the same.
  {
    fuzz::TRapportListeFuzz r;
    bool lu = true;
    try {
      r.Rapport->LireOptions(*sac);
    } catch (const EExceptionPropriete&) {
      lu = false;
    }
    const auto sain = [](fuzz::TRapportListeFuzz& l) {
      return l.Panneau.ChoixDonnees() <= ChoixImpTout && l.Panneau.CibleCourante() != nullptr &&
             l.Rapport->GetCible() == l.Panneau.CibleCourante();
    };
    if (!sain(r)) std::abort();
    if (lu) {
      auto ecrit = CreerPossede<TProprietes>();
      (void)r.Rapport->EcrireOptions(*ecrit);
      fuzz::TRapportListeFuzz relu;
      relu.Rapport->LireOptions(*ecrit);
      if (!sain(relu) || relu.Panneau.ChoixDonnees() != r.Panneau.ChoixDonnees() ||
          relu.Panneau.NumeroCible() != r.Panneau.NumeroCible())
        std::abort();
    }
  }
  // A label print: each part of its bag read on its own, every value within its bounds, and
  // what it writes reads back the same.
  {
    TContexteImpression impression;
    optionsServicesEtiquettes services;
    TImpressionEtiquettes etiquettes(impression, TTextesEnTeteRapport{}, services, nullptr);
    etiquettes.LireOptions(*sac);
    if (!optionsEtiquettesBornees(etiquettes)) std::abort();
    (void)etiquettes.VerifierTailles();
    auto ecrit = CreerPossede<TProprietes>();
    etiquettes.EcrireOptions(*ecrit);
    TImpressionEtiquettes relu(impression, TTextesEnTeteRapport{}, services, nullptr);
    relu.LireOptions(*ecrit);
    auto reecrit = CreerPossede<TProprietes>();
    relu.EcrireOptions(*reecrit);
    if (!optionsEtiquettesBornees(relu) || optionsImage(*ecrit) != optionsImage(*reecrit)) std::abort();
  }
  // The service statement's thirteen options: read over their defaults, written and read back
  // the same.
  try {
    TOptionsEtatServices o;
    o.SignatureChefEtb = true;
    LireOptionsEtatServices(sac.get(), o);
    auto ecrit = CreerPossede<TProprietes>();
    EcrireOptionsEtatServices(*ecrit, o);
    TOptionsEtatServices r;
    LireOptionsEtatServices(ecrit.get(), r);
    for (std::size_t i = 0; i < NombreOptionsEtatServices; ++i)
      if (*OptionEtatServices(r, i) != *OptionEtatServices(o, i)) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The teaching teams, class constraints and subject weights dialogs' own keys: each read on
  // its own, written and read back the same.
  try {
    const TOptionsPoidsMatieres p = LireOptionsPoidsMatieres(sac.get());
    auto ecrit = CreerPossede<TProprietes>();
    EcrireOptionsPoidsMatieres(*ecrit, p);
    const TOptionsPoidsMatieres r = LireOptionsPoidsMatieres(ecrit.get());
    if (r.UneClasseParPage != p.UneClasseParPage || r.PeriodeDansLeTitre != p.PeriodeDansLeTitre) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  try {
    const TOptionsEquipesPedagogiques e = LireOptionsEquipesPedagogiques(sac.get());
    auto ecrit = CreerPossede<TProprietes>();
    EcrireOptionsEquipesPedagogiques(*ecrit, e);
    const TOptionsEquipesPedagogiques r = LireOptionsEquipesPedagogiques(ecrit.get());
    if (r.Matieres != e.Matieres || r.Heures != e.Heures || r.UneListeParPage != e.UneListeParPage ||
        r.TriMatiere != e.TriMatiere)
      std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The course-start states dialog's keys: the signature header bounded on reading.
  try {
    const TOptionsEtatsDebutCours e = LireOptionsEtatsDebutCours(sac.get());
    if (e.TitreRubrique.size() > 4 * LongueurTitreRubriqueEdc) std::abort();
    auto ecrit = CreerPossede<TProprietes>();
    EcrireOptionsEtatsDebutCours(*ecrit, e);
    const TOptionsEtatsDebutCours r = LireOptionsEtatsDebutCours(ecrit.get());
    if (r.TitreRubrique != e.TitreRubrique || r.TriParSalle != e.TriParSalle ||
        r.UnPasHoraireParPage != e.UnPasHoraireParPage || r.ColonneEmargement != e.ColonneEmargement)
      std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The subject constraints dialog's key.
  try {
    const bool u = LireUnCoupleParPage(sac.get());
    auto ecrit = CreerPossede<TProprietes>();
    EcrireUnCoupleParPage(*ecrit, u);
    if (LireUnCoupleParPage(ecrit.get()) != u) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The absences list print's detail options: what is read is written back and read the same.
  try {
    TOptionsListeAbsence lu;
    lu.Echanger(*sac, seLire);
    auto ecrit = CreerPossede<TProprietes>();
    lu.Echanger(*ecrit, seEcrire);
    TOptionsListeAbsence relu;
    relu.Echanger(*ecrit, seLire);
    if (!(relu.Details == lu.Details)) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The absence statistics print's columns: what is read is written back and read the same.
  try {
    TColonnesStatistiques lu{};
    lu.fill(true);
    EchangerColonnesStatistiques(*sac, lu, seLire);
    auto ecrit = CreerPossede<TProprietes>();
    EchangerColonnesStatistiques(*ecrit, lu, seEcrire);
    TColonnesStatistiques relu{};
    EchangerColonnesStatistiques(*ecrit, relu, seLire);
    if (relu != lu) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The replacements summary's options of each choice, written and read back the same; the
  // list never keeps one teacher per page nor the signature column.
  for (std::uint32_t choix : {ChoixRecapListe, ChoixRecapAttestation}) {
    try {
      TOptionsRecapRemplacement lu;
      lu.ChoixImp = choix;
      LireOptionsRecapRemplacement(*sac, lu);
      if (!lu.Attestation() && (lu.UnProfesseurParPage || lu.ImprimerSignature)) std::abort();
      auto ecrit = CreerPossede<TProprietes>();
      EcrireOptionsRecapRemplacement(*ecrit, lu);
      TOptionsRecapRemplacement relu;
      relu.ChoixImp = choix;
      LireOptionsRecapRemplacement(*ecrit, relu);
      if (relu.UnProfesseurParPage != lu.UnProfesseurParPage || relu.ImprimerSignature != lu.ImprimerSignature ||
          relu.ImprimerTypeRemplacement != lu.ImprimerTypeRemplacement || relu.ImprimerSalle != lu.ImprimerSalle ||
          relu.ImprimerPonderation != lu.ImprimerPonderation ||
          ColonnesRecapRemplacement(relu) != ColonnesRecapRemplacement(lu) || !(ColonnesRecapRemplacement(lu) & 2u))
        std::abort();
    } catch (const EExceptionPropriete&) {
    }
  }
  // The meeting plannings' options: the hours a page within 1 .. 24, written and read back the same.
  TPossede<TOptionsRencontre> rencontre;
  if (auto* o = optionsLire(*sac, "OptionsRencontre", rencontre)) {
    if (o->NombreHeuresParPage < 1 || o->NombreHeuresParPage > 24) std::abort();
  }
  // The meeting teachers' list options: read, written and read back the same.
  TPossede<TOptionsListeRencontreProf> professeurs;
  (void)optionsLire(*sac, "OptionsListeRencontreProf", professeurs);
  // The session planning's counts within their bounds; the meeting lists' keys read back the same.
  try {
    const TOptionsPlanningRencontre p = LireOptionsPlanningRencontre(sac.get());
    if (p.ProfesseursParPage < 1 || p.ProfesseursParPage > 10 || p.MinutesParPage < 15 ||
        MinutesParPageSession(p.MinutesParPage, 200) % 15 != 0)
      std::abort();
    auto ecrit = CreerPossede<TProprietes>();
    EcrireOptionsPlanningRencontre(*ecrit, p);
    const TOptionsListeRencontre l = LireOptionsListeRencontre(sac.get());
    EcrireOptionsListeRencontre(*ecrit, l);
    const TOptionsPlanningRencontre rp = LireOptionsPlanningRencontre(ecrit.get());
    const TOptionsListeRencontre rl = LireOptionsListeRencontre(ecrit.get());
    if (rp.ProfesseursParPage != p.ProfesseursParPage || rp.MinutesParPage != p.MinutesParPage ||
        rp.Desiderata != p.Desiderata || rp.ClasseEleve != p.ClasseEleve || rl.UnElementParPage != l.UnElementParPage ||
        rl.PrenomProf != l.PrenomProf || rl.InitialePrenomProf != l.InitialePrenomProf)
      std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The meeting wish forms' options of both prints: a return date that is no date gives the
  // default one, the texts are one line each, and what is read is written back and read the same.
  for (const bool professeurs : {false, true}) {
    try {
      const TOptionsDesiderata o = LireOptionsDesiderata(sac.get(), professeurs, 46000, 46200);
      for (const std::string* t : {&o.TexteFacultative, &o.TexteSouhaitee, &o.TextePrioritaire, &o.TextePasDeRencontre,
                                   &o.TexteIntroduction})
        if (t->find('\n') != std::string::npos) std::abort();
      auto ecrit = CreerPossede<TProprietes>();
      EcrireOptionsDesiderata(*ecrit, o, professeurs);
      const TOptionsDesiderata relu = LireOptionsDesiderata(ecrit.get(), professeurs, 46000, 46200);
      if (relu.ModeListe != o.ModeListe || relu.UneListe != o.UneListe || relu.PasDeRencontre != o.PasDeRencontre ||
          relu.SaisieIndisponibilites != o.SaisieIndisponibilites || relu.TexteIntroduction != o.TexteIntroduction ||
          relu.TexteFacultative != o.TexteFacultative || relu.BDateDeRetour != o.BDateDeRetour)
        std::abort();
    } catch (const EExceptionPropriete&) {
    }
  }
  // The courses not held print's six keys: what is read is written back and read the same.
  try {
    TOptionsCNA lu;
    lu.Echanger(*sac, seLire);
    auto ecrit = CreerPossede<TProprietes>();
    lu.Echanger(*ecrit, seEcrire);
    TOptionsCNA relu;
    relu.Echanger(*ecrit, seLire);
    if (relu.AvecMotifs != lu.AvecMotifs || relu.AvecStatuts != lu.AvecStatuts ||
        relu.AvecProfesseurs != lu.AvecProfesseurs || relu.AvecADonneLieu != lu.AvecADonneLieu ||
        relu.AvecDetailsSubstitution != lu.AvecDetailsSubstitution || relu.UneRessourceParPage != lu.UneRessourceParPage)
      std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // A print's own column catalogue (the absences with courses not held's, the council list's):
  // ranks within 1 to N, widths not negative, every column still offered, and what is written
  // is read back the same.
  for (const TDeclarationCatalogueImp* d : {&CatalogueAbsencesCoursNonAssures, &CatalogueColonnesConseils}) {
    try {
      TCatalogueColonnesImp lu(*d);
      lu.Lire(*sac);
      const auto n = static_cast<std::int32_t>(lu.Colonnes().size());
      for (const TColonneCatalogueImp& c : lu.Colonnes())
        if (c.Rang < 1 || c.Rang > n || c.Poids < 0 || !c.Offerte()) std::abort();
      auto ecrit = CreerPossede<TProprietes>();
      lu.Ecrire(*ecrit);
      TCatalogueColonnesImp relu(*d);
      relu.Lire(*ecrit);
      for (std::size_t i = 0; i < lu.Colonnes().size(); ++i)
        if (relu.Colonnes()[i].Drapeaux != lu.Colonnes()[i].Drapeaux || relu.Colonnes()[i].Rang != lu.Colonnes()[i].Rang ||
            relu.Colonnes()[i].Poids != lu.Colonnes()[i].Poids)
          std::abort();
    } catch (const EExceptionPropriete&) {
    }
  }
  // The council print's options of each layout's node (or the bag): bounded, read back the same.
  for (const char* noeud : {"ListeConseil", "TableauConseil", "ConvocationConseil"}) {
    try {
      TypeValeurProp v;
      const TProprietes& source = sac->Trouver(noeud, v) && v.Genre() == tvProprietes ? *v.Proprietes() : *sac;
      const TOptionsConseils o = LireOptionsConseils(source);
      if (o.PresidentsParPage < 1 || o.PresidentsParPage > MaxPresidentsConseil || o.ChampTri < 0 || o.ChampTri > 9 ||
          (o.FormatProfesseur != 6 && o.FormatProfesseur != 7 && o.FormatProfesseur != 9))
        std::abort();
      auto ecrit = CreerPossede<TProprietes>();
      EcrireOptionsConseils(*ecrit, o);
      if (!(LireOptionsConseils(*ecrit) == o)) std::abort();
    } catch (const EExceptionPropriete&) {
    }
  }
  // The teacher sheet dialog's choice: within its three values, both nodes bags of their own.
  try {
    auto copie = sac->Copier();
    TChoixFicheVS choix;
    choix.Lire(*copie);
    TypeValeurProp v;
    if (choix.Choix < TChoixFicheVS::ChoixListe || choix.Choix > TChoixFicheVS::ChoixEtat ||
        !copie->Trouver("ChoixImp", v) || v.Genre() != tvInteger)
      std::abort();
    for (const char* noeud : {"Liste", "Fiche"})
      if (!copie->Trouver(noeud, v) || v.Genre() != tvProprietes) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The council print's layout: within its three values, each layout's node a bag of its own.
  try {
    const std::int32_t genre = LireGenreConseils(*sac);
    TypeValeurProp v;
    if (genre < 0 || genre > 2 || !sac->Trouver("GenreImpressionConseil", v)) std::abort();
    for (const char* noeud : {"ListeConseil", "TableauConseil", "ConvocationConseil"})
      if (!sac->Trouver(noeud, v) || v.Genre() != tvProprietes) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  // The guardians' identity dialog's mode: within its two values, both nodes bags of their own.
  try {
    TModesFicheResponsable modes;
    modes.LireMode(*sac);
    TypeValeurProp v;
    if ((modes.ChoixImp != TModesFicheResponsable::ModeListe && modes.ChoixImp != TModesFicheResponsable::ModeFiche) ||
        !sac->Trouver("ChoixImp", v) || v.Genre() != tvInteger)
      std::abort();
    for (const char* noeud : {"Liste", "Fiche"})
      if (!sac->Trouver(noeud, v) || v.Genre() != tvProprietes) std::abort();
  } catch (const EExceptionPropriete&) {
  }
  fuzz::Ramasser();
  return 0;
}
