// Writes the seed corpus of every fuzz target with the system's own writers:
//   fuzz_generer_corpus tests/fuzz/corpus
// Each seed is a file "<target>/graine-<n>"; the files are kept in the repository.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ArticlesReseau.h"
#include "Bases.h"
#include "BasesZoK.h"
#include "OptionsImpression.h"
#include "print/daily/AbsencesCoursNonAssuresImp.h"
#include "print/daily/CalendrierImp.h"
#include "print/daily/CoursNonAssuresImp.h"
#include "print/daily/ListeAbsencesImp.h"
#include "print/daily/RecapRemplacementsImp.h"
#include "print/daily/StatistiquesAbsencesImp.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "print/lists/councils/ConseilsListeImp.h"
#include "print/lists/meetings/DesiderataRencontresImp.h"
#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/lists/meetings/ListeProfesseursRencontreImp.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/ImpressionPermanenceJournaliere.h"
#include "print/timetables/EtiquettesImp.h"
#include "print/timetables/PublicationHTML.h"
#include "../common/ParamAncien.h"
#include "Flux.h"
#include "Fuzz.h"
#include "Listes.h"
#include "OrdresDBDefinitions.h"
#include "ReponsesConseils.h"
#include "app/application/DefinitionImpression.h"
#include "print/framework/DeclarationsImpressions.h"
#include "app/application/PreferencesUtilisateur.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ReglagesListes.h"
#include "platform/RessourcesIntegrees.h"
#include "exchange/columns/SourcesTexte.h"
#include "containers/ArrayOfDomaine.h"
#include "containers/ArrayOfObject.h"
#include "containers/ArraysValeurs.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Parametre.h"
#include "core/services/FormateurDuree.h"
#include "core/services/Serialisable.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/search/FichierResultats.h"
#include "exchange/dbase/FichiersDBase.h"
#include "exchange/gradebook/IniNotes.h"
#include "exchange/gradebook/TacheExportNotes.h"
#include "model/courses/TablesComposition.h"
#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/MotifsAbsence.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Flux.h"
#include "app/application/TachesAutomatiques.h"
#include "platform/Dates.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"
#include "ui/displays/models/ChoixAffichagePlanning.h"
#include "ui/kit/models/ReglagesImprimantes.h"
#include "ui/kit/models/SauvegardeurProprietes.h"
#include "ui/kit/models/Blocs.h"
#include "ui/kit/models/Temps.h"
#include "model/settings/HeuresPlaces.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "core/services/Cryptage.h"
#include "../common/FichierUtilisateursAncien.h"
#include "admin/users/BasesUtilisateurs.h"
#include "admin/archives/ArchivesZip.h"
#include "admin/users/FichierUtilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "platform/MotsDePasse.h"
#include "ui/resources/models/ReglagesPlanning.h"

using namespace brevanor;

namespace {

std::filesystem::path racine;

void Graine(const std::string& cible, const std::string& octets) {
  const std::filesystem::path dossier = racine / cible;
  std::filesystem::create_directories(dossier);
  std::size_t n = 0;
  while (std::filesystem::exists(dossier / ("graine-" + std::to_string(n)))) ++n;
  std::ofstream(dossier / ("graine-" + std::to_string(n)), std::ios::binary) << octets;
}

std::string Texte(const std::vector<std::uint8_t>& o) { return std::string(o.begin(), o.end()); }

// The object as a stream writes it, in either format, behind the first byte.
template <class Ecriture>
void GraineFlux(const std::string& cible, unsigned char choix, bool avecTaille, Ecriture&& ecrire) {
  auto f = fuzz::FormatterSur(avecTaille, {});
  ecrire(f.get());
  Graine(cible, std::string(1, static_cast<char>(choix)) + Texte(fuzz::Octets(*f)));
}

std::vector<TPossede<TObject>> Tableaux() {
  std::vector<TPossede<TObject>> r;
  auto c = CreerPossede<TArrayOfCardinal>(4, false, false);
  c->SetElement(7, 0);
  c->SetElement(9, 2);
  r.emplace_back(c.release());
  auto i = CreerPossede<TArrayOfInteger>(4, true, false);
  for (int v : {-1, 5, 70000}) i->Ajouter(v);
  r.emplace_back(i.release());
  auto d = CreerPossede<TArrayOfDouble>(4, true, false);
  d->Ajouter(1.5);
  d->Ajouter(-0.25);
  r.emplace_back(d.release());
  auto b = CreerPossede<TArrayOfBooleen>(8, true, false);
  b->Ajouter(true);
  b->Ajouter(false);
  r.emplace_back(b.release());
  auto s = CreerPossede<TArrayOfString>(4, true, false);
  s->Ajouter("Salle é");
  s->Ajouter("");
  r.emplace_back(s.release());
  auto w = CreerPossede<TArrayOfWideString>(4, true, false);
  w->Ajouter(u"Ω €");
  r.emplace_back(w.release());
  auto du = CreerPossede<TArrayOfDuree>(4, true, false);
  du->Ajouter(TypeDureeStockee{0.5, nullptr});
  r.emplace_back(du.release());
  auto dom = CreerPossede<TArrayOfDomaine>(4, true, false);
  dom->Ajouter(TypeDomaineHebdomadaire::Intervalle(3, 12));
  r.emplace_back(dom.release());
  auto o = CreerPossede<TArrayOfTObject>(4, true, true);
  auto* p = Creer<TParametreInteger>("n", false);
  p->SetValeur(-3);
  o->Ajouter(p);
  o->Ajouter(nullptr);
  r.emplace_back(o.release());
  auto pc = CreerPossede<TPagedArrayOfCardinal>(2, true, false);
  for (std::uint32_t v : {1u, 2u, 3u}) pc->Ajouter(v);
  r.emplace_back(pc.release());
  auto fc = CreerPossede<TFixedArrayOfCardinal>(3);
  fc->SetElement(4, 1);
  r.emplace_back(fc.release());
  auto n = CreerPossede<TArrayOfNumero>();
  n->Ajouter(12);
  r.emplace_back(n.release());
  return r;
}

std::vector<TPossede<TObject>> Parametres() {
  std::vector<TPossede<TObject>> r;
  auto b = CreerPossede<TParametreBooleen>("b", false);
  b->SetValeur(true);
  r.emplace_back(b.release());
  auto c = CreerPossede<TParametreCardinal>("Effectif", false);
  c->SetValeur(30);
  c->SetPosition(2);
  r.emplace_back(c.release());
  auto d = CreerPossede<TParametreDouble>("Poids", false);
  d->SetValeur(2.5);
  r.emplace_back(d.release());
  auto re = CreerPossede<TParametreReal>("Reel", false);
  re->SetValeur(-1e300);
  r.emplace_back(re.release());
  auto s = CreerPossede<TParametreString>("Libelle", false);
  s->SetValeur("Labo é");
  r.emplace_back(s.release());
  auto w = CreerPossede<TParametreWideString>("Large", false);
  w->SetValeur(u"Ω");
  r.emplace_back(w.release());
  auto t = CreerPossede<TParametreTDateTime>("Date", false);
  t->SetValeur(45000.5);
  r.emplace_back(t.release());
  auto du = CreerPossede<TParametreDuree>("Duree", false);
  du->SetValeur(TypeDureeStockee{0.125, nullptr});
  r.emplace_back(du.release());
  auto tmp = CreerPossede<TParametreInt64>("Temporaire", false);
  tmp->SetValeur(-5);
  r.emplace_back(tmp.release());
  auto o = CreerPossede<TParametreObject>("Objet", false);
  o->SetValeur(nullptr);
  r.emplace_back(o.release());
  r.emplace_back(Creer<TSerializable>());
  return r;
}

// An empty bag, one integer, and a bag of every kind with nested bags.
std::vector<TPossede<TProprietes>> SacsDeProprietes() {
  std::vector<TPossede<TProprietes>> r;
  r.push_back(CreerPossede<TProprietes>());
  r.push_back(CreerPossede<TProprietes>());
  r.back()->Ajouter("A", ValeurPropEntier(5));
  auto p = CreerPossede<TProprietes>();
  p->Ajouter("Entier", ValeurPropEntier(-42));
  p->Ajouter("Cardinal", ValeurPropCardinal(4294967295u));
  p->Ajouter("Int64", ValeurPropInt64(-9000000000LL));
  p->Ajouter("Page.Marges.Haut", ValeurPropExtended(1.5e-7));
  p->Ajouter("Texte", ValeurPropChaine("Salle é <&>"));
  p->Ajouter("Vrai", ValeurPropBooleen(1));
  p->Ajouter("Date", ValeurPropDateTime(45170.75));
  const std::uint8_t octets[32] = {0x81, 2, 3};
  p->AjouterEnsemble("Page.Ensemble", octets, 32);
  p->Ajouter("Page.Bloc", TProprietes::TValeurProp::CreateBlob(octets, 5));
  p->Ajouter("Vide", ValeurPropProprietes(nullptr));
  r.push_back(std::move(p));
  return r;
}

// Orders of the fuzz base: each request and response behind its mode byte and class index.
void GrainesOrdresDB() {
  fuzz::TMondeOrdres& monde = fuzz::MondeOrdres();
  TNetQo* table = monde.Table;
  TPossede<TArrayOfNumero> numeros(CreerPossede<TArrayOfNumero>());
  numeros->Ajouter(1);
  numeros->Ajouter(3);
  std::vector<TPossede<TOrdreReseau>> ordres;
  auto creer = CreerPossede<fuzz::TOrdreFuzzCreer>(table, 0);
  creer->SetNumeroCree(2);
  ordres.emplace_back(creer.release());
  auto modifier = CreerPossede<fuzz::TOrdreFuzzModifier>(table, 2);
  modifier->SetNumeroCible(3);
  ordres.emplace_back(modifier.release());
  ordres.emplace_back(Creer<fuzz::TOrdreFuzzTableau>(numeros.get(), table, 1));
  auto edt = CreerPossede<fuzz::TOrdreFuzzEmploiDuTemps>(&monde.Contexte, 0u);
  edt->Domaine = TypeDomaineHebdomadaire::Intervalle(1, 30);
  edt->Cours = {1, 4, 9};
  edt->Placement = TypeRefusPlacement{{2, 5}, 32, 1};
  edt->Refus = {{30, 1}};
  ordres.emplace_back(edt.release());
  // Settings orders: a value by genre, a set of eight bytes, a model block, a closing day.
  const std::uint8_t huit[] = {1, 2, 3, 4, 5, 6, 7, 8};
  ordres.emplace_back(CreerOrdreParametreSetOfDeGenre(&monde.Contexte, huit, 2));
  TOrdreParametre* texte = CreerOrdreParametre(&monde.Contexte, "TOrdreModifierParametreString");
  texte->SetChaine(1, "abcdef");
  texte->SetEntier(2, 4);
  ordres.emplace_back(texte);
  TOrdreParametre* options = CreerOrdreParametre(&monde.Contexte, "TOrdreModifierOptionsCalcul");
  DefinirModele(*options, std::vector<std::uint8_t>(44, 7));
  ordres.emplace_back(options);
  TOrdreParametre* fermeture = CreerOrdreParametre(&monde.Contexte, "TOrdreModifierJourFermeture");
  fermeture->SetEntier(1, 1);
  fermeture->SetDateHeure(2, 45170.0);
  fermeture->SetBooleen(3, true);
  ordres.emplace_back(fermeture);
  // The nine whole-record orders, each carrying its record's defaults (the bounds of option 3).
  TypeInfosBase defauts;
  InitialiserInfosBase(defauts, 45170.0);
  const std::array<std::uint8_t, 12> bornes{1, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0};
  const std::pair<const char*, std::span<const std::uint8_t>> modeles[] = {
      {"TOrdreModifierInterClasseSurModele", defauts.InterClasse},
      {"TOrdreModifierBornesOptionsMultiCalcul", bornes},
      {"TOrdreModifierPreferencesPrevSurModele", defauts.PreferencesPrev},
      {"TOrdreModifierNommagePartiesSurModele", defauts.NommageParties},
      {"TOrdreModifierInfosGestionElevesSurModele", defauts.InfosGestionEleves},
      {"TOrdreModifierInfoPoidsSurModele", defauts.InfoPoids},
      {"TOrdreModifierParametresSiteSurModele", defauts.ParametresSite},
      {"TOrdreModifierInfosLogoSurModele", defauts.InfosLogo},
      {"TOrdreModifierDemiPensionSurModele", defauts.DemiPension}};
  for (const auto& [classe, bloc] : modeles) {
    TPossede<TOrdreParametre> modele(CreerOrdreParametre(&monde.Contexte, classe));
    DefinirModele(*modele, bloc);
    if (bloc.data() == bornes.data()) modele->SetEntier(1, 3);
    // Written whole (its request part), as the order target reads it.
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    f->EcrireObjet(modele.get(), &TFSModeRequete::ClasseStatique());
    Graine("ordres", Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
  }
  // The order on the weeks of substitution links: two links, weeks added and taken off.
  {
    TPossede<TOrdreModifierDomaineRelationCoursSubstitut> liens = CreerPossede<TOrdreModifierDomaineRelationCoursSubstitut>(
        &monde.Contexte, 0u, std::vector<std::uint32_t>{1, 2}, TypeDomaineHebdomadaire::Intervalle(3, 5),
        TypeDomaineHebdomadaire::Intervalle(10, 12));
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    f->EcrireObjet(liens.get(), &TFSModeRequete::ClasseStatique());
    Graine("ordres", Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
  }
  // An absence reason made from its parameters (colour, label, rank, the five statuses) and the
  // status of one genre changed on it.
  if (TNetGenre* motifs = TableDuGenre(monde.Base, GenreMotifAbsence)) {
    TOrdreDBReseauModal* creer = CreerOrdreGenre(GenreMotifAbsence, "TOrdreCreerMotifAbsence", motifs, 0);
    creer->SetCardinal(0, 0x80FF00);
    creer->SetChaine(1, "Sortie pédagogique");
    creer->SetCardinal(2, 11);
    for (std::int32_t g = 0; g < 4; ++g) creer->SetCardinal(3 + g, g == 0 ? 3 : 4);
    ordres.emplace_back(creer);
    TOrdreDBReseauModal* statut =
        CreerOrdreGenre(GenreMotifAbsence, "TOrdreModifierStatutMotifDeGenreMotifAbsence", motifs, 1);
    statut->SetCardinal(0, 2);
    statut->SetCardinal(1, 4);
    ordres.emplace_back(statut);
  }
  // An absence made from its fields (cancelling its courses), a hole cut in an array of
  // absences on some weeks, and the places of one absence changed.
  if (TNetGenre* absences = TableDuGenre(monde.Base, GenreAbsence)) {
    TOrdreDBReseauModal* creer = CreerOrdreGenre(GenreAbsence, "TOrdreCreerAbsence", absences, 0);
    for (std::int32_t k = 0; k < 5; ++k) creer->SetCardinal(k, std::array<std::uint32_t, 5>{140, 155, 1, 0, 1}[k]);
    creer->SetBooleen(5, true);
    ordres.emplace_back(creer);
    TOrdreDBReseauModal* trou =
        CreerOrdreGenre(GenreAbsence, "TOrdreTrouerTableauDeAbsences", absences, 0, numeros.get());
    trou->SetCardinal(0, 12);
    trou->SetCardinal(1, 13);
    trou->SetInt64(2, TMethodesDomaine::VersInt64(TypeDomaineHebdomadaire::Intervalle(5, 6)));
    trou->SetBooleen(3, true);
    ordres.emplace_back(trou);
    TOrdreDBReseauModal* places = CreerOrdreGenre(GenreAbsence, "TOrdreModifierLesPlacesAbsence", absences, 1);
    places->SetCardinal(0, 30);
    places->SetCardinal(1, 29);
    ordres.emplace_back(places);
  }
  // A forecast service created from a model (a mother of one hour, two groups) and a link of a
  // service to a subject-MEF relation from its parameters, each written whole.
  if (TNetGenre* services = TableDuGenre(monde.Base, GenreServicePrevisionnel)) {
    TPossede<TOrdreDBReseauModal> creer(
        CreerOrdreGenre(GenreServicePrevisionnel, "TOrdreCreerServicePrevisionnelSurModele", services, 0));
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(monde.Base, s);
    s.DureeClasse = 1.0 / 24;
    s.NombreDeGroupes = 2;
    s.Effectif = 24;
    s.ModaliteDElection = 2;
    if (auto* c = dynamic_cast<TOrdreGenreCreation*>(creer.get()))
      c->Modele.assign(reinterpret_cast<const std::uint8_t*>(&s), reinterpret_cast<const std::uint8_t*>(&s) + sizeof s);
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    f->EcrireObjet(creer.get(), &TFSModeRequete::ClasseStatique());
    Graine("ordres", Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
  }
  if (TNetGenre* liens = TableDuGenre(monde.Base, GenreRelationServiceMatiereMEF)) {
    TPossede<TOrdreDBReseauModal> lier(
        CreerOrdreGenre(GenreRelationServiceMatiereMEF, "TOrdreCreerRelationServiceMatiereMEF", liens, 0));
    lier->SetCardinal(0, 1);
    lier->SetCardinal(1, 2);
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    f->EcrireObjet(lier.get(), &TFSModeRequete::ClasseStatique());
    Graine("ordres", Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
  }
  // The order on the weeks of cancellations: two cancellations, weeks added and taken off.
  {
    auto annulations = CreerPossede<TOrdreModifierDomainesAnnulationCours>(
        &monde.Contexte, 0u, std::vector<std::uint32_t>{1, 2}, TypeDomaineHebdomadaire::Intervalle(3, 5),
        TypeDomaineHebdomadaire::Intervalle(10, 12));
    auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    f->EcrireObjet(annulations.get(), &TFSModeRequete::ClasseStatique());
    Graine("ordres", Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
    ordres.emplace_back(annulations.release());
  }
  for (auto& ordre : ordres) {
    const unsigned char index = fuzz::IndexOrdre(ordre->NomClasse());
    if (index == 0xFF) continue;
    for (unsigned char reponse : {0, 1}) {
      auto f = CreerPossede<TFormatterOrdres>(nullptr, &monde.Contexte);
      if (reponse != 0)
        TFSModeReponse::ClasseStatique().Ecrire(ordre.get(), f.get());
      else
        TFSModeRequete::ClasseStatique().Ecrire(ordre.get(), f.get());
      const auto octets = static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets();
      Graine("ordresdb", std::string{static_cast<char>(reponse), static_cast<char>(index)} + Texte(octets));
    }
  }
  // Closing dates of the half-days.
  TPossede<TArrayDemiJourOfTDateTime> demiJours = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  AjouterOuRetirerDateDemiJour(*demiJours, 0, true, 45170.0);
  AjouterOuRetirerDateDemiJour(*demiJours, 1, true, 45171.5);
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
  (void)demiJours->Ecrire(f.get());
  Graine("ordresdb", std::string{static_cast<char>(2)} + Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
  // A composition table of values, one of durations and a meeting grid (minutes 0 and 1439).
  {
    auto t = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(), true);
    TypeTableComposition valeurs{};
    valeurs[3] = 7;
    TMethodesTableComposition::Serialiser(valeurs, t.get());
    TypeTableDureeComposition durees{};
    durees[0] = 1.0 / 24;
    TMethodesTableDureeComposition::Serialiser(durees, t.get());
    TIndisponibiliteRencontre grille{};
    TMethodesIndisponibiliteRencontre::DefinirIndisponible(grille, 0, true);
    TMethodesIndisponibiliteRencontre::DefinirIndisponible(grille, 1439, true);
    TMethodesIndisponibiliteRencontre::Serialiser(grille, t.get());
    Graine("ordresdb",
           std::string{static_cast<char>(4)} + Texte(static_cast<platform::TFluxMemoire*>(t->GetFlux())->Octets()));
  }
}

// The answers of the council orders that answer with councils: the two councils of the base,
// then none, for each order. Made after the orders' walk above, which they do not join.
void GrainesReponsesConseils() {
  fuzz::TMondeReponsesConseils& monde = fuzz::MondeReponsesConseils();
  for (const unsigned char choix : {0, 1})
    for (const std::vector<std::uint32_t>& conseils :
         {std::vector<std::uint32_t>(monde.Conseils.begin(), monde.Conseils.end()), std::vector<std::uint32_t>{}}) {
      auto tableau = CreerPossede<TArrayOfNumero>();
      TPossede<TOrdreDBReseauModal> ordre(fuzz::OrdreReponsesConseils(choix, tableau.get()));
      if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre.get())) c->ListeReponse = conseils;
      if (auto* t = dynamic_cast<TOrdreGenreTableau*>(ordre.get())) t->ListeReponse = conseils;
      if (!ordre) continue;
      auto f = CreerPossede<TFormatterOrdres>(nullptr, &monde.Contexte);
      TFSModeReponse::ClasseStatique().Ecrire(ordre.get(), f.get());
      Graine("reponsesconseils",
             std::string(1, static_cast<char>(choix)) + Texte(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets()));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage : %s <dossier des corpus>\n", argv[0]);
    return 2;
  }
  racine = argv[1];
  fuzz::Demarrer();
  for (bool avecTaille : {false, true}) {
    // Object streams: arrays, parameters, nil.
    for (auto& o : Tableaux()) GraineFlux("objets", avecTaille, avecTaille, [&](TBinaryFormatter* f) { f->EcrireObjet(o.get()); });
    for (auto& o : Parametres()) GraineFlux("objets", avecTaille, avecTaille, [&](TBinaryFormatter* f) { f->EcrireObjet(o.get()); });
    GraineFlux("objets", avecTaille, avecTaille, [&](TBinaryFormatter* f) { f->EcrireObjet(nullptr); });
    // Arrays and parameters: the data of one object of a class in the list.
    for (auto& o : Tableaux()) {
      const unsigned char choix = fuzz::Choix(fuzz::ClassesTableaux, o->NomClasse(), avecTaille);
      if (choix == 0xFF) continue;
      GraineFlux("tableaux", choix, avecTaille, [&](TBinaryFormatter* f) {
        dynamic_cast<ISerializable*>(o.get())->Ecrire(f, nullptr);
      });
    }
    for (auto& o : Parametres()) {
      const unsigned char choix = fuzz::Choix(fuzz::ClassesParametres, o->NomClasse(), avecTaille);
      if (choix == 0xFF) continue;
      GraineFlux("parametres", choix, avecTaille, [&](TBinaryFormatter* f) {
        dynamic_cast<ISerializable*>(o.get())->Ecrire(f, nullptr);
      });
    }
    // Week sets: the domain as a compact buffer, then the numbers and the style.
    GraineFlux("semaines", avecTaille, avecTaille, [&](TBinaryFormatter* f) {
      const TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Intervalle(2, 40);
      f->EcrireTamponCompact(d.Octets.data(), static_cast<std::int32_t>(d.Octets.size()));
      f->EcrireDouble(45170.0);
      for (std::int32_t v : {52, 2, 1, 0, 4}) f->EcrireEntier(v);
      f->EcrireMot(0x0FFF);
      f->EcrireChaine("");
    });
  }
  // Settings files: written by the settings file itself, the last line a key, name and value.
  {
    platform::TFichierReglages r("; réglages\n");
    r.Ecrire("Software\\Brevanor", "Langue", "fr");
    r.Ecrire("Software\\Brevanor\\Traces", "[Nom]", "a\nb");
    r.Ecrire("Cle\nDeux", ";x=y", "\\");
    Graine("reglages", r.EnTexte() + "Software\\Brevanor\tLangue\ten");
    Graine("reglages", "[a]\nb=c\n\na\t;d\te\r\n");
  }
  // Translation lists, duration texts, SGML texts, patterns, code pages.
  Graine("traductions", "<chaines>\n  <chaine cle=\"Bonjour\">Hello &amp; bye</chaine>\n"
                        "  <chaine cle=\"Age\">%0:s is %1:d</chaine>\n</chaines>\n");
  Graine("traductions", "<chaine cle=\" espace \">a &lt; b &eacute;\r\nc</chaine>");
  {
    const char* textes[] = {"12:30", "1.000:05", "2h30min", "1 h 02 min 03 s", "2,5", "2,02", "1.5 soit 1 jour 12 heures", "NAN"};
    for (unsigned char i = 0; i < 6; ++i)
      for (const char* t : textes) Graine("durees", std::string(1, static_cast<char>(i)) + t);
  }
  // Place-time texts of an older settings record, one a line: as the program writes them
  // (a day of 20 places from 08:00), with either separator, and texts that are not times.
  for (const unsigned char choix : {40, 41}) {
    SeparateurHeure = (choix & 1) != 0 ? ':' : 'h';
    std::string t(1, static_cast<char>(choix));
    for (int bord = 0; bord < 2; ++bord)
      for (int place = 0; place <= 20; ++place) t += FormaterHeure((8 * 60 + 30 * (place + bord)) / 1440.0) + "\n";
    Graine("heuresplaces", t);
    Graine("heuresplaces", std::string(1, static_cast<char>(choix)) + " 8:30\n8\n8:\nab:10\n25:00\n\n9h5");
  }
  SeparateurHeure = 'h';
  for (unsigned char i = 0; i < 6; ++i)
    Graine("entites", std::string(1, static_cast<char>(i | 8)) + "a &lt; b &eacute; &#233; &#x3A9; \"é\" Ω");
  for (const char* motif : {"%s", "%0:s %1:d %d", "%-10s|%5.3d|%.2s", "%x %2:x 100%%", "%4:x"}) Graine("format", motif);
  for (unsigned char i = 0; i < 16; ++i)
    Graine("pagesdecode", std::string(1, static_cast<char>(i)) + "abc \xE9\x80 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x82\x93");
  // Network articles: a reference (known ident, unknown ident), the article parameter and the
  // table parameter's reference form.
  {
    TTableReseau* table = fuzz::TableArticlesReseau();
    auto* article = static_cast<TArticleReseau*>(table->ArticleDeNumero(2));
    GraineFlux("articlesreseau", 0, false, [&](TBinaryFormatter* f) { f->EcrireObjet(article); });
    GraineFlux("articlesreseau", 0, false, [&](TBinaryFormatter* f) {
      f->EcrireChaine("TArticleReseau");
      f->EcrireChaine("NIL");
      f->EcrireCardinal(99);
      f->EcrireObjet(table, &TFSObjetParReference::ClasseStatique());
    });
    auto pa = CreerPossede<TParametreArticleReseau>("Article", false);
    pa->SetValeur(article);
    GraineFlux("articlesreseau", 1, false, [&](TBinaryFormatter* f) { pa->Ecrire(f, nullptr); });
    auto pt = CreerPossede<TParametreTableReseau>("Table", false);
    pt->SetValeur(table);
    GraineFlux("articlesreseau", 2, false, [&](TBinaryFormatter* f) { pt->EcrireReference(f); });
  }
  // Base files: written by the base file itself, with records and a journal.
  for (const auto& image : fuzz::ImagesDeBase()) Graine("fichierbase", Texte(image));
  for (const auto& image : fuzz::ImagesDeNotifications()) Graine("notifications", Texte(image));
  // Property bags: their TLV images and XML forms, written by their savers.
  for (const auto& sac : SacsDeProprietes()) {
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("liretlv", Texte(f.Octets()));
    platform::TDocumentXml doc;
    TSauvegardeurXML::EcrireProprietesXML(*sac, doc.Racine("ParametrePublication"));
    Graine("lireproprietesxml", doc.EnTexte());
  }
  for (const auto& image : fuzz::ImagesDeBaseZoK()) Graine("basezok", Texte(image));
  for (const auto& image : fuzz::ImagesDeBaseVersion10()) Graine("baseversion10", Texte(image));
  // The settings record: a record of each layout behind its version's four bytes.
  for (const auto& [ma, mi, re] : {std::array<std::uint32_t, 3>{10, 5, 0}, {11, 0, 0}, {12, 0, 1}, {12, 0, 5}, {12, 2, 0},
                                   {13, 0, 1}, {13, 2, 0}, {14, 0, 0}, {14, 0, 3}}) {
    test::TParamAncien ancien;
    ancien.Majeure = ma, ancien.Mineure = mi, ancien.Release = re;
    const std::string version{static_cast<char>(ma), static_cast<char>(mi), static_cast<char>(re), 0};
    Graine("infosbase", version + '\0' + Texte(ancien.Octets()));
    // The same record with a few bytes changed: the grid's fields, a place of the half-board
    // record, the place times cut in their middle.
    Graine("infosbase", version + std::string{1, static_cast<char>(135), 0, 0, 10, 0, 0, 0, 3, 0, 0, 0});
    Graine("infosbase", version + std::string{1, static_cast<char>(206 & 0xFF), 0, 0, 21, 0, 0, 0});
    Graine("infosbase", version + std::string{2, static_cast<char>(0xD0), 0x1A, 0, 1, 2, 3});
  }
  {
    TypeInfosBase infos;
    infos.BlocsReglages[10] = {1, 0, 1};
    infos.JoursFermeture[0] = {45600.0};
    infos.Logo = {'B', 'M', 0};
    platform::TFluxMemoire f;
    if (EcrireInfosBase(&f, infos)) Graine("infosbase", std::string{14, 0, 3, 1, 0} + Texte(f.Octets()));
  }
  // Print windows' option sets: a registry's image with two sets, one of them nested, and
  // the image of a bag without them.
  {
    auto registre = CreerPossede<TDefinitionImpression>();
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "PROF", "LISTE"}, "ZOKProfesseur");
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "ELEVE", "LISTE"}, "ZOKEleve ");
    registre->ProprietesParNom("ZOKProfesseur")->Modifier("Page.Paysage", ValeurPropBooleen(1));
    registre->ProprietesParNom("ZOKEleve ")->Modifier("Titre", ValeurPropChaine("Élèves"));
    platform::TFluxMemoire f;
    if (registre->SauvegarderProprietes(f)) Graine("definitionimpression", Texte(f.Octets()));
    auto autre = CreerPossede<TProprietes>();
    autre->Modifier("Autre", ValeurPropEntier(1));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(autre.get(), g);
    Graine("definitionimpression", Texte(g.Octets()));
    // Over the program's catalogue: a set two prints share, a name with its trailing blank.
    auto catalogue = CreerPossede<TDefinitionImpression>();
    for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression())
      catalogue->DeclarerImpression(std::string(e.Classe), CodesImpression(e), std::string(e.Nom));
    catalogue->ProprietesParNom("AbsencesProfesseursListe")->Modifier("AvecDetails", ValeurPropBooleen(1));
    catalogue->ProprietesParNom("ZOKParSemaineEleve ")->Modifier("Page.Paysage", ValeurPropBooleen(1));
    platform::TFluxMemoire h;
    if (catalogue->SauvegarderProprietes(h)) Graine("definitionimpression", Texte(h.Octets()));
  }
  GrainesOrdresDB();
  GrainesReponsesConseils();
  // Records of each declared kind: its rank among the kinds, for a kind with older layouts the
  // layout's choice (0 the current one), then its wire form in that layout.
  for (std::size_t i = 0; i < GenresEnregistres().size(); ++i) {
    const TGenreTable& g = *GenresEnregistres()[i];
    std::vector<std::uint8_t> memoire(g.TailleMemoire, 0);
    TNetQo::FixerIdent(memoire.data(), 1);
    for (const TChampGenre& c : g.Champs)
      if (c.Forme == FormeChamp::Texte) EcrireTexteCourt(memoire.data() + c.Memoire, c.Taille, "Groupe é");
    for (std::size_t k = 0; k <= g.Anciennes.size(); ++k) {
      const TFormeAncienne* forme = k > 0 ? &g.Anciennes[k - 1] : nullptr;
      std::vector<std::uint8_t> reseau(forme != nullptr ? forme->TailleReseau : g.TailleReseau, 0);
      // Without a base, a required reference has no ident: its record is written all the same,
      // so that the reader of every layout has a seed.
      if (forme != nullptr)
        (void)ConvertirVersReseauDans(g, *forme, nullptr, memoire.data(), reseau.data());
      else
        (void)ConvertirVersReseau(g, nullptr, memoire.data(), reseau.data());
      std::string tete(1, static_cast<char>(i));
      if (!g.Anciennes.empty()) tete += static_cast<char>(k);
      Graine("conversionsgenres", tete + Texte(reseau));
    }
  }
  // Printers' saved settings: none, then two printers (one in landscape with 3 copies).
  {
    TReglagesPeripherique a, b;
    a.Peripherique = "Laser étage";
    b.Peripherique = "Couleur";
    b.Orientation = OrientationPaysage;
    b.Copies = 3;
    const TBlocReglages ba = EncoderReglages(a), bb = EncoderReglages(b);
    for (const std::vector<const TBlocReglages*>& blocs : {std::vector<const TBlocReglages*>{}, {&ba, &bb}}) {
      platform::TFluxMemoire f;
      (void)EcrireReglagesImprimantes(f, blocs);
      Graine("reglagesimprimantes", Texte(f.Octets()));
    }
  }
  {
    // The softening block: the standard set as stored, and with its standard values, in each layout.
    for (bool standards : {false, true}) {
      std::unique_ptr<TJeuDAssouplissements> jeu = TJeuDAssouplissements::CreerStandard();
      if (standards) jeu->ValeursStandards();
      std::array<std::uint8_t, TailleBlocAssouplissements> bloc{};
      jeu->EcrireBloc(bloc);
      for (char forme : {'\0', '\1', '\2'})
        Graine("blocassouplissements", std::string(1, forme) + std::string(bloc.begin(), bloc.end()));
    }
  }
  {
    // The half-board block: a new base's (all zero), and one of two services in use within a
    // break of three steps, the first full every day, on a day of 20 steps.
    std::array<std::uint8_t, 5900> bloc{};
    Graine("demipensionbase", std::string(1, '\x13') + std::string(bloc.begin(), bloc.end()));
    const auto ecrire = [&](std::size_t octet, std::int32_t v) { std::memcpy(bloc.data() + octet, &v, sizeof v); };
    bloc[0] = bloc[1] = 1;
    ecrire(4, 9);
    ecrire(8, 12);
    for (std::int32_t s = 0; s < 2; ++s) {
      const std::size_t o = 12 + 1472 * static_cast<std::size_t>(s);
      ecrire(o, 9 + s);
      ecrire(o + 4, 10 + s);
      ecrire(o + 8, 1);
      for (std::size_t k = 0; k < 364; ++k) ecrire(o + 12 + 4 * k, s == 0 ? 1 : 0);
      bloc[o + 1468] = 1;
    }
    Graine("demipensionbase", std::string(1, '\x13') + std::string(bloc.begin(), bloc.end()));
  }
  {
    // Result files: one of a series with two records, and one saved with none.
    TCriteresMultiCalcul criteres;
    criteres.InitialiserCriteresStandard(OptionsCalculParDefautPays(2), OptionsCalculParDefautPays(2));
    TEnteteResultats entete;
    entete.PasParJour = 20;
    entete.NombreJours = 5;
    entete.SequencesParJour = 10;
    entete.DefinirNomBase("/bases/Collège.ZOK");
    entete.Plages = criteres.Plages();
    TResultatCalcul a, b;
    a.Echecs = a.EchecsSimples = 2;
    a.TrousProfesseurs = 41;
    a.DemiJourneesStockees = 13;
    a.Criteres = criteres.Courants();
    b.Echecs = b.EchecsComplexes = 1;
    b.IsolesClasses = 7;
    b.RessourcesAutresMesures = 3;
    for (const std::vector<const TResultatCalcul*>& r : {std::vector<const TResultatCalcul*>{&a, &b}, {}}) {
      entete.EcritParSerie = !r.empty();
      const std::vector<std::uint8_t> o = OctetsFichierResultats(entete, r);
      Graine("fichierresultats", Texte(o));
    }
  }
  // Version texts: a full one, a short one, parts that are no numbers, too many parts.
  for (const char* t : {"14.0.3.1", "15.2", "a.b.c.d", "..", "-1.2147483648.3.4.5"})
    Graine("texteversion", std::string(1, '\x0E') + t);
  // Contact records: the distribution's own file for a known code and for another, then
  // files refused for a key outside a section, an unknown section, a doubled key.
  {
    std::string contact;
    if (platform::RessourceDeModule(platform::HandleModulePrincipal, "CONTACT", contact)) {
      Graine("infosbrevanor", std::string(1, '\x03') + contact);
      Graine("infosbrevanor", std::string(1, '\x09') + contact);
    }
    for (const char* t : {"Societe=X\n", "[8]\nSociete=X\n", "[0]\nSociete=X\r\nSociete=Y\n", "[0]\nEMail=a=b\n[autre]\n"})
      Graine("infosbrevanor", std::string(1, '\x01') + t);
  }
  // User settings records: the defaults, a record with every block filled, the same from a
  // writer of 14.0.1.5 (without fields 24 and 25), one of major 13.
  {
    TPreferencesUtilisateur p;
    ValeursParDefautPreferences(p);
    const TVersionLogiciel courante = TVersionLogiciel::Nouvelle("ZOK", 14, 0, 3, 1);
    Graine("preferencesutilisateur", std::string(1, '\0') + Texte(OctetsPreferences(p, courante)));
    p.CleAffichage = "Grille.Profs";
    p.AffichagePlanning = {1, 2, 3};
    p.TransformationCours = {4};
    p.MarquesExtraction[0] = {{1, 2}, {3, 4}};
    p.MarquesExtraction[9] = {{5, 6}};
    p.DefinitionsImpression = {7, 8};
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    std::int32_t largeur = 120;
    sac->EchangerEntier("Fenetre.Largeur", largeur, seEcrire);
    p.SacMenus = ImageSac(*sac);
    p.SacVieScolaire = p.SacMenus;
    p.NiveauxPreparation = {10, 20};
    Graine("preferencesutilisateur", std::string(1, '\0') + Texte(OctetsPreferences(p, courante)));
    Graine("preferencesutilisateur",
           std::string(1, '\3') + Texte(OctetsPreferences(p, TVersionLogiciel::Nouvelle("ZOK", 14, 0, 1, 5))));
    Graine("preferencesutilisateur",
           std::string(1, '\0') + Texte(OctetsPreferences(p, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0))));
  }
  // Configurations: written by the program, without a version, with options that are no
  // numbers, with a document type.
  for (const char* t :
       {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"14.0.3.1\"><OPTIONS><ACCESSIBILITECOULEUR>1"
        "</ACCESSIBILITECOULEUR><MODEINFOSDYN>0</MODEINFOSDYN></OPTIONS></ROOT>\n",
        "<ROOT><OPTIONS><ACCESSIBILITECOULEUR>2</ACCESSIBILITECOULEUR></OPTIONS></ROOT>",
        "<ROOT VERSION=\"15.2\"><OPTIONS><ACCESSIBILITECOULEUR>x</ACCESSIBILITECOULEUR></OPTIONS></ROOT>",
        "<!DOCTYPE ROOT [<!ENTITY e \"1\">]><ROOT VERSION=\"&e;\"/>"})
    Graine("configurationxml", t);
  // Archive names as the archive task makes them, names that are none, and a mount table.
  {
    std::string nom;
    if (brevanor::TArchivageBase::NomArchive("Lycee.ZOK", platform::EncoderDate(2027, 3, 5) + 487.0 / 1440, nom))
      Graine("nomsarchives", std::string(1, '\0') + nom);
    for (const char* t : {"Lycee_31022027_08h07.arch", "_05032027_08h0.arch", "dossier/x_29022028_23h59.ARCH"})
      Graine("nomsarchives", std::string(1, '\0') + t);
    Graine("nomsarchives", std::string(1, '\1') + "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                                "40 22 8:17 / /media/cle\\040usb rw - vfat /dev/sdb1 rw\n");
  }
  // Card-line configurations: the default tables, one entry outside the kinds, a short record.
  {
    constexpr std::uint8_t defaut[5][9] = {{0, 2, 4, 3, 5, 6, 7, 8, 1}, {0, 1, 4, 3, 5, 6, 7, 8, 2},
                                           {0, 1, 4, 3, 5, 6, 7, 8, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8},
                                           {0, 1, 2, 3, 5, 6, 7, 8, 4}};
    std::string octets;
    for (int reglage = 0; reglage < 2; ++reglage)
      for (const auto& ligne : defaut) octets.append(std::begin(ligne), std::end(ligne));
    Graine("lignescartes", octets);
    std::string site = octets;
    site[45] = 5;
    site[46] = static_cast<char>(200);
    Graine("lignescartes", site);
    Graine("lignescartes", octets.substr(0, 89));
  }
  // Planning settings: the record of new settings with no row, and one of two rows (a class
  // part grouped under its class, a row of an unknown kind).
  {
    TReglagesPlanning reglages(nullptr);
    reglages.CreerRessourcesPlanning();
    platform::TFluxMemoire neufs;
    if (reglages.EcrireReglagesPlanning(&neufs)) Graine("reglagesplanning", Texte(neufs.Octets()));
    platform::TFluxMemoire f;
    const auto bloc = [&](const void* p, std::int32_t n) { (void)TBVStream::EcrireBloc(f, p, n); };
    for (const std::int32_t v : {1, 4, 3, 2}) bloc(&v, 4);
    std::uint8_t ligne[TailleLigneReglagesPlanning] = {};
    const std::uint32_t rangs[4] = {7, 2, 11, 5};
    ligne[0] = RessourcePlanningClasse;
    ligne[12] = RessourcePlanningPartie;
    std::memcpy(&ligne[4], &rangs[0], 4);
    std::memcpy(&ligne[8], &rangs[1], 4);
    std::memcpy(&ligne[16], &rangs[2], 4);
    std::memcpy(&ligne[20], &rangs[3], 4);
    bloc(ligne, TailleLigneReglagesPlanning);
    ligne[0] = ligne[12] = 9;
    bloc(ligne, TailleLigneReglagesPlanning);
    const std::uint8_t options = 5;
    bloc(&options, 1);
    Graine("reglagesplanning", Texte(f.Octets()));
  }
  // The list sort settings and the catalogue section of the display preferences: the default
  // settings and three rows of a catalogue (one naming a column that no longer exists), the
  // same cut short; settings above their bounds alone, and cut short.
  {
    TReglagesListes reglages;
    InitialiserReglagesListes(reglages);
    TContexteCatalogue contexte;
    CreerCatalogueColonnes(contexte, false);
    for (const char* id : {"ColProfNom", "ColProfDisparue", "ColClasseNom"}) {
      TLigneCatalogueColonne l;
      l.Genre = 4;
      l.NumeroListe = id[3] == 'C' ? 8 : 4;
      l.Identifiant = id;
      l.Options = 13;
      l.NumeroColonne = 3;
      l.Largeurs = {90, 100, 110, 120, 130, 140, 150, 0, 0, 20000};
      contexte.Catalogue->Ajouter(l);
    }
    platform::TFluxMemoire f;
    if (EcrireReglagesListes(reglages, &f) && EcrireCatalogueColonnes(contexte, &f)) {
      const std::string octets = Texte(f.Octets());
      Graine("cataloguecolonnes", octets);
      Graine("cataloguecolonnes", octets.substr(0, NombreReglagesListesStockes + 4 + 132 + 60));
    }
    std::string hors;
    for (const TDescriptionReglageListe& d : ReglagesListesStockes) hors.push_back(static_cast<char>(d.Maximum + 1));
    Graine("cataloguecolonnes", hors);
    Graine("cataloguecolonnes", hors.substr(0, 10));
  }
  // The course sheet's configuration: the reset, a translucent one, values outside the bounds,
  // a short record.
  {
    auto graine = [](const TConfigFicheCours& c, bool active) {
      const auto o = OctetsConfigFicheCours(c, active);
      return std::string(o.begin(), o.end());
    };
    TConfigFicheCours c;
    InitialiserConfigFicheCours(c);
    Graine("configfichecours", graine(c, true));
    c.TransparenceActive = 1;
    c.ValeurTransparence = 45;
    c.AfficherCodeMatiere = 0;
    Graine("configfichecours", graine(c, false));
    std::string hors = graine(c, true);
    hors[0] = 9;
    hors[12] = 20;
    Graine("configfichecours", hors);
    hors[15] = static_cast<char>(0x80);
    Graine("configfichecours", hors);
    Graine("configfichecours", hors.substr(0, 16));
  }
  // The planning display choices: two sections in a row as the display preferences hold them,
  // a table of 28 records, a record of kind 3, a count beyond the bytes left.
  {
    const auto section = [](const TChoixInformationsPlanning& choix) {
      platform::TFluxMemoire f;
      return choix.EcrireChoixInformationsPlanning(&f) ? Texte(f.Octets()) : std::string();
    };
    const TChoixInformationsPlanning defauts;
    TChoixInformationsPlanning change;
    change.EchangerOrdres(GenreChoixProfesseurs, 0, 8);
    change.EchangerOrdres(GenreChoixClasses, 3, 5);
    change.BasculerAffichage(GenreChoixSalles, 2);
    Graine("choixinformationsplanning", section(defauts) + section(change));
    std::string court = section(change);
    court.resize(court.size() - TailleChoixInformation);
    court[0] = 28;
    Graine("choixinformationsplanning", court);
    std::string genre = section(change);
    genre[4] = 3;
    Graine("choixinformationsplanning", genre);
    std::string compte = section(defauts);
    compte[3] = 0x7F;
    Graine("choixinformationsplanning", compte);
  }
  // Print options: a bag of every node written with the defaults, one with changed values,
  // and one whose values sit at the top without nodes.
  for (bool change : {false, true}) {
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(fuzz::SacOptionsImpression(change).get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
  }
  {
    auto plat = CreerPossede<TProprietes>();
    auto options = CreerPossede<TOptionsRapport>();
    options->EcrireProprietes(*plat);
    plat->Ajouter("ImageHTML.TailleDocumentPersonnaliseX", ValeurPropEntier(4000));
    plat->Ajouter("DocumentImprimable", ValeurPropBooleen(0));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(plat.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
  }
  {
    // Shared options as a hand-edited file may hold them: recipients out of order, an address
    // followed by a header line, a repeated address, an entry that is no node, a relative folder.
    auto sac = CreerPossede<TProprietes>();
    sac->Ajouter("PropsImpressionCommunes.Email.DestinatairesAutres.TableDestinataires",
                 ValeurPropProprietes(CreerPossede<TProprietes>()));
    const std::string table = "PropsImpressionCommunes.Email.DestinatairesAutres.TableDestinataires.";
    sac->Ajouter(table + "No10.Email", ValeurPropChaine("dix@e.fr"));
    sac->Ajouter(table + "No2.Nom", ValeurPropChaine("Deux\r\nX-Tete: 1"));
    sac->Ajouter(table + "No2.Email", ValeurPropChaine("deux@e.fr\r\nBcc: x@y.z"));
    sac->Ajouter(table + "No3.Email", ValeurPropChaine(" deux@e.fr"));
    sac->Ajouter(table + "No4", ValeurPropChaine("pas un noeud"));
    sac->Ajouter("PropsImpressionCommunes.RepertoirePDF", ValeurPropChaine("../PDF"));
    sac->Ajouter("TableDestinataires.No0.Email", ValeurPropChaine("\nseul@e.fr"));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
  }
  {
    // A list report's bag as written, and one naming a target the dialog lacks, a data choice
    // out of range and targets' options that are no node.
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(fuzz::SacRapportListe().get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    auto sac = fuzz::SacRapportListe();
    sac->Modifier("OptionsInterface.CibleImpression", ValeurPropEntier(2));
    sac->Modifier("OptionsInterface.ChoixDonnees", ValeurPropEntier(-7));
    sac->Modifier("OptionsCibles", ValeurPropChaine("pas un noeud"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // A label print's bag as the dialog writes it, with a changed sheet; and one whose values
    // lie out of bounds (no label across, a huge label, a negative gutter, an unknown order,
    // printer settings that are no node).
    TContexteImpression impression;
    fuzz::TServicesRapportListeFuzz services;
    TImpressionEtiquettes etiquettes(impression, TTextesEnTeteRapport{}, services, nullptr);
    etiquettes.Planche().NombreEtiquettesX = 3, etiquettes.Planche().Gouttieres.Vertical() = 0.25;
    etiquettes.Rendu().Largeur = 640, etiquettes.Options().OrdreParcours = OrdreDeHautEnBas;
    auto sac = CreerPossede<TProprietes>();
    etiquettes.EcrireOptions(*sac);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    const std::string o = "Imprimable1.OptionsImprimable.";
    sac->Modifier(o + "RenduPlanche.NombreEtiquettesX", ValeurPropEntier(0));
    sac->Modifier(o + "Largeur", ValeurPropEntier(60000));
    sac->Modifier(o + "RenduPlanche.Gouttieres.Horizontal", ValeurPropExtended(-2.0));
    sac->Modifier(o + "OrdreParcours", ValeurPropEntier(9));
    sac->Modifier("CibleEtiquetteImprimante", ValeurPropChaine("pas un noeud"));
    (void)sac->Extraire("OptionsRapport");
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The absences with courses not held's columns, and the council list's within the list
    // layout's node with its options; then a rank out of range, a four-byte flags set and a
    // presidents count of eleven.
    auto sac = CreerPossede<TProprietes>();
    TCatalogueColonnesImp absences(CatalogueAbsencesCoursNonAssures);
    absences.Trouver("ColAbsProf")->Rang = 1;
    absences.Trouver("ColAbsMois")->Rang = 7;
    absences.Trouver("ColAbsSite")->Drapeaux = BitColonneOfferteImp;
    absences.Ecrire(*sac);
    TCatalogueColonnesImp conseils(CatalogueColonnesConseils);
    conseils.Trouver("ColListeConseilEtat")->Drapeaux = 0;
    conseils.Trouver("ColListeConseilDuree")->Poids = 55;
    conseils.Ecrire(*sac);
    TOptionsConseils o;
    o.PresidentsParPage = 8;
    o.UneListeParProf = true;
    auto liste = CreerPossede<TProprietes>();
    EcrireOptionsConseils(*liste, o);
    sac->Modifier("ListeConseil", ValeurPropProprietes(std::move(liste)));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("ColonnesAbs.ColAbsJour.Rang", ValeurPropEntier(40));
    const std::uint8_t long4[4] = {0xFE, 1, 2, 3};
    sac->ModifierEnsemble("ColonnesConseil.ColListeConseilDate.Attributs", long4, 4);
    sac->Modifier("ListeConseil.Card_NbrePresidentParPageConseil", ValeurPropEntier(11));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
    // The council print's layout of another kind and a layout's node that is no bag.
    sac->Modifier("GenreImpressionConseil", ValeurPropChaine("2"));
    sac->Modifier("TableauConseil", ValeurPropEntier(3));
    platform::TFluxMemoire h;
    TSauvegardeurTLV::EcrireTLV(sac.get(), h);
    Graine("optionsimpression", Texte(h.Octets()));
  }
  {
    // The daily study-hall print dialog's bag as it writes it, then with a count of grids per
    // page the layout does not know, no band per grid and a colouring by subject.
    TContexteImpression impression;
    TPossede<TRapport> rapport = CreerPossede<TRapportGrilleZOK>(impression);
    TListeCibleRapport cibles;
    TModeleImpressionPermanenceJournaliere dialogue(*rapport, cibles, nullptr, nullptr, TJeuxCouleurs{});
    dialogue.Preparer();
    dialogue.Options().GrilleAImprimer = 1;
    dialogue.Options().NbGrillesMaxParPage = 4;
    dialogue.Options().JoursPlanning = {0, 2};
    auto sac = CreerPossede<TProprietes>();
    dialogue.Ecrire(*sac);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    const std::string o = "Imprimable1.OptionsImprimable.";
    sac->Modifier(o + "NbGrillesMaxParPage", ValeurPropEntier(5));
    sac->Modifier(o + "NbTranchesParGrille", ValeurPropEntier(0));
    sac->Modifier(o + "CouleurCours", ValeurPropEntier(1));
    sac->Modifier("NumeroOngletFiche", ValeurPropEntier(12));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The school calendar's keys as the dialog writes them, then with indexes out of their lists
    // and a flag of another kind.
    TOptionsCalendrier o;
    o.UneColParMois = false, o.AvecQuinzaine = true, o.MoisDebut = 3, o.DeltaMoisDebutFin = 8, o.CalParPage = 2;
    auto sac = CreerPossede<TProprietes>();
    o.Ecrire(*sac);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("IComboBoxMoisDebut", ValeurPropEntier(12));
    sac->Modifier("IDeltaMoisDebutFin", ValeurPropEntier(-3));
    sac->Modifier("IComboBoxCalParPge", ValeurPropEntier(4));
    sac->Modifier("BUneColParMois", ValeurPropChaine("oui"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The replacements summary's options as the attestation writes them, then a flag of another
    // kind.
    TOptionsRecapRemplacement o;
    o.ChoixImp = ChoixRecapAttestation;
    o.UnProfesseurParPage = o.ImprimerSalle = true;
    auto sac = CreerPossede<TProprietes>();
    EcrireOptionsRecapRemplacement(*sac, o);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("ImprimerSignature", ValeurPropEntier(3));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The absences list print's options: its four detail keys, then one of them of another kind.
    TOptionsListeAbsence o;
    o.Details = {false, true, false, true};
    auto sac = CreerPossede<TProprietes>();
    o.Echanger(*sac, seEcrire);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("AvecDetails", ValeurPropChaine("oui"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The service statement's options: the thirteen keys, then one of them of another kind.
    auto sac = CreerPossede<TProprietes>();
    for (const char* cle : {"BTelephone1", "BTelephone2", "BDateNaissance", "BLieuNaissance", "BNoInsee",
                            "BDiplomePlusEleve", "BNoteInspection", "BInspecteur", "BDateEntreeEchelon",
                            "BPosteCommentaire", "BComplementService", "BSignatureChefEtb", "BEmail"})
      sac->Ajouter(cle, ValeurPropBooleen(std::string_view(cle).find('E') != std::string_view::npos));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("BNoInsee", ValeurPropChaine("oui"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The teacher sheet dialog's choice: the list with its node, then a choice out of range and
    // a node of another kind.
    auto sac = CreerPossede<TProprietes>();
    sac->Ajouter("ChoixImp", ValeurPropEntier(0));
    sac->Ajouter("Liste", ValeurPropProprietes(CreerPossede<TProprietes>()));
    sac->Ajouter("Liste.OptionsInterface.ChoixDonnees", ValeurPropEntier(2));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("ChoixImp", ValeurPropEntier(7));
    sac->Modifier("Fiche", ValeurPropChaine("fiche"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The absence statistics print's columns, some off, then one of them of another kind.
    TColonnesStatistiques c{true, false, true, false, true, true, false, true};
    auto sac = CreerPossede<TProprietes>();
    EchangerColonnesStatistiques(*sac, c, seEcrire);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("OnImprimeTaux", ValeurPropChaine("non"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The meeting prints' options: the plannings' (an introduction of two lines, 30 hours a
    // page, out of range), the session planning's and the meeting lists' keys.
    TOptionsRencontre o;
    o.TexteIntro = {"Madame, Monsieur,", "Veuillez trouver ci-joint le planning."};
    o.AvecAdresse = o.FormatEnveloppe = true;
    auto sac = CreerPossede<TProprietes>();
    o.EcrireProprietes(*sac);
    sac->Modifier("NombreHeuresParPage", ValeurPropEntier(30));
    TOptionsPlanningRencontre planning;
    planning.ProfesseursParPage = 5;
    planning.MinutesParPage = 90;
    EcrireOptionsPlanningRencontre(*sac, planning);
    EcrireOptionsListeRencontre(*sac, TOptionsListeRencontre{false, true, true});
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("C_ProfesseursParPage", ValeurPropEntier(0));
    sac->Modifier("U_DureeMinuteParPage", ValeurPropEntier(7));
    sac->Modifier("TexteIntro", ValeurPropEntier(3));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The meeting wish forms' options: the sheet mode with a return date and legend texts of
    // two lines, then a return date that is no date and a mode of another kind.
    TOptionsDesiderata o = LireOptionsDesiderata(nullptr, false, 46000, 46200);
    o.ModeListe = false;
    o.SaisieIndisponibilites = true;
    o.DateRetour = 46100;
    o.TexteSouhaitee = "rencontre\r\nsouhaitée";
    auto sac = CreerPossede<TProprietes>();
    EcrireOptionsDesiderata(*sac, o, false);
    EcrireOptionsDesiderata(*sac, o, true);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("BrancheRensignement.EnTete.DateRetour", ValeurPropChaine("31/02/xx"));
    sac->Modifier("EstImpressionDesiderata", ValeurPropEntier(4));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The meeting teachers' list options: ordered by room, one room a page, then the first
    // name's key of another kind.
    TOptionsListeRencontreProf o;
    o.ClasseParSalle = o.UneSalleParPage = o.AvecPrenom = true;
    auto sac = CreerPossede<TProprietes>();
    o.EcrireProprietes(*sac);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("AvecPrenom", ValeurPropChaine("oui"));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // The courses not held print's options: its six keys, then one of them of another kind.
    TOptionsCNA o;
    o.AvecMotifs = o.AvecProfesseurs = false;
    o.AvecDetailsSubstitution = o.UneRessourceParPage = true;
    auto sac = CreerPossede<TProprietes>();
    o.Echanger(*sac, seEcrire);
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
    sac->Modifier("UneRessourceParPage", ValeurPropEntier(7));
    platform::TFluxMemoire g;
    TSauvegardeurTLV::EcrireTLV(sac.get(), g);
    Graine("optionsimpression", Texte(g.Octets()));
  }
  {
    // Column imports: delimited lines as the text sink writes them, one cell per converter
    // (text, integer, real, list, yes-no, composed, telephone, elements, duration, date),
    // valid and faulty, in both modes and with each delimiter.
    const std::vector<std::vector<std::string>> lignes = {
        {"Texte", "Entier", "Réel", "Liste", "Booléen", "Multi", "Téléphone", "Éléments", "Durée", "Date"},
        {"abc", "12", "1,5", "V3", "oui", "AB CDEF GH", "01 23-45", "a,,b", "1h15", "14/07/2006"},
        {" trop long ", "12a", "1.5", "W", "yes", "ABCD", "+33 1", "abcdef,g", "-1h30", "31/02/2006"},
        {"", "", "", "", "", "", "", "", "1h75", ""},
        {"x\"y", "120", "1e3", "v11", "F", "A", "0", ";", "1h", "1/1/99"},
        {"é€", "-3", "-,5", "V0", "1", "", "", "", "DJ", "01/01/1900"},
    };
    for (const unsigned char choix : {0, 1, 3, 5, 9}) {
      const char separateur = std::array<char, 4>{';', ',', '\t', ' '}[(choix >> 1) & 3];
      platform::TFluxMemoire f;
      TTextStreamReader ecrivain(&f, 1024);
      for (const auto& ligne : lignes) ecrivain.EcrireLigne(JoindreLigneDelimitee(ligne, separateur));
      Graine("importcolonnes", std::string(1, static_cast<char>(choix)) + Texte(f.Octets()));
    }
    Graine("importcolonnes", std::string("\x01\xEF\xBB\xBF") + "\xC3\xA9t\xC3\xA9;2\r\n\"ouvert;3\rx\r\n");
  }
  {
    // Column import previews: a code, classes, parts and groups, an alternation, a
    // weighting, a day, a start hour and a grid hour, valid and faulty.
    const std::vector<std::vector<std::string>> lignes = {
        {"MATHS", "6A+6B", "Q1(1/2)", "1/2", "lundi", "8h00", "6A,6B"},
        {"", "G1{6A+<6B><LV2>ESP}+6C", "H", "0,5", "Non placé", "9h10", ""},
        {"PHYSIQUE", "{6A}+<3A><PARTITIONLONGUE>ESP", "QUIN", "1/0", "mardi", "23h00", "CLASSEBEAUCOUPTROPLONGUE"},
        {" FR ", "G{A}B}+6C", "Q2(3/2)", "abc", "", "x", "a,,b"},
        {"SVT", "<3A><LV2>", "", "", "samedi", "Non placé", "6A"},
    };
    for (const unsigned char choix : {0, 4, 5, 20, 36, 13}) {
      const char separateur = std::array<char, 4>{';', ',', '\t', ' '}[choix & 3];
      platform::TFluxMemoire f;
      TTextStreamReader ecrivain(&f, 1024);
      for (const auto& ligne : lignes) ecrivain.EcrireLigne(JoindreLigneDelimitee(ligne, separateur));
      Graine("simulationimportcolonnes", std::string(1, static_cast<char>(choix)) + Texte(f.Octets()));
    }
  }
  {
    // The previews of the resource kinds: subjects, teachers, then classes, rooms and MEF
    // (chosen by the byte after the first), each column feeding the kind's next field.
    const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> genres = {
        {"\x40", {{"MATHS", "Mathématiques", "255"}, {"", "Histoire-géographie", "rouge"}, {"PHYSIQUE", "", "$FF"}}},
        {"\x80", {{"M.", "DUPONT", "Jean Pierre", "", "L1300 Maths", "L1300", "Maths", "0102030405", "06", "01/02/1980",
                    "Aubagne (13)", "a@b.fr", "oui", "1234567890123", "1 rue", "", "", "", "13400", "Aubagne", "France",
                    "18h00", "Titulaire", "JPD", "L0100 Lettres", "L0100", "Lettres", "01/09/2010", "Mutation",
                    "Temps plein", "01/01/2020", "15,5", "Certifié", "01/09/2015", "7", "01/09/2019", "CAPES", "",
                    "P", "Poste"},
                   {"", "", "", "", "CODETROPLONG LIBELLE", "", "", "abc", "", "31/02/2999", "", "", "peut-être"}}},
        {"\xC0" "0", {{"6A", "25", "DUPONT Jean+MARTIN"}, {"<3A><LV2>ESP", "abc", ""}, {"CLASSEBEAUCOUPTROPLONGUE", "1000", ""}}},
        {"\xC0" "1", {{"Labo 1", "30", "2", "Paillasses"}, {"", "-1", "100", ""}}},
        {"\xC0" "2", {{"10010", "012", "6EME", "Sixième", "112", "20", "ANG", "Anglais", "1/2", "L0422", "Anglais",
                         "", "56", "28", "1h00", "0h30", "0h00", "O"},
                        {"10011", "", "", "", "", "", "", "Allemand", "", "", "", "", "", "", "25h00", "", "", "Z"}}},
        {"\xC0" "3", {{"MARTIN", "Léa", "F", "123456789AB", "12/03/2010", "Lyon", "Française", "lea@b.fr", "oui",
                         "0601020304", "1 rue des Lilas", "", "", "", "69001", "Lyon", "France", "6A", "10010",
                         "non", "Anglais", "Espagnol"},
                        {"", "Hugo", "X", "", "31/02/2999", "", "", "", "peut-être", "abc", "", "", "", "", "690011",
                         "", "", "CLASSEBEAUCOUPTROPLONGUE"},
                        {"PETIT", "", "H", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                         "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                         "M.", "PETIT", "Marc", "3 place", "", "", "", "69000", "Lyon", "France", "m@p.fr", "04",
                         "06", "", "oui", "non", "oui", "Père", "1", "Marié", "10", "Cadre", "31"}}},
        {"\xC0" "4", {{"1h00", "H", "DUPONT/Jean+MARTIN", "MATHS", "Mathématiques", "G1{6A+<6B><LV2>ESP}+6C", "Labo",
                         "L1300+Maths", "L1300", "Maths", "Q1(1/2)", "S", "1/2", "lundi", "08:00"},
                        {"25h00", "X", "", "", "", "", "", "", "", "", "", "", "abc", "dimanche", "07:13"},
                        {"0h30", "", "", "CODETROPLONG", "", "{", "", "+", "", "", "Z", "", "", "", ""}}},
        {"\xC0" "5", {{"Mathématiques", "DUPONT Jean Pierre", "6A", "6A+6B", "", "6B"},
                        {"", "", "CLASSEBEAUCOUPTROPLONGUE", "+", "++", "6A,6B"}}},
    };
    for (const auto& [tete, lignes] : genres) {
      for (const unsigned char choix : {0, 16, 32}) {
        platform::TFluxMemoire f;
        TTextStreamReader ecrivain(&f, 1024);
        for (const auto& ligne : lignes) ecrivain.EcrireLigne(JoindreLigneDelimitee(ligne, ';'));
        std::string entree = tete;
        entree[0] = static_cast<char>(static_cast<unsigned char>(entree[0]) | choix);
        Graine("simulationimportcolonnes", entree + Texte(f.Octets()));
      }
    }
  }
  {
    // Timetable options as a hand-edited file may hold them: grids on a page, the grid choice
    // and the council days out of range, sets with unknown bits, an order that is no
    // permutation.
    auto sac = CreerPossede<TProprietes>();
    const std::string n = std::string(fuzz::NoeudOptionsEmploi) + ".";
    sac->Ajouter(fuzz::NoeudOptionsEmploi, ValeurPropProprietes(CreerPossede<TProprietes>()));
    sac->Ajouter(n + "NombreGrilleX", ValeurPropEntier(9));
    sac->Ajouter(n + "NombreGrilleY", ValeurPropEntier(0));
    sac->Ajouter(n + "GrilleAImprimer", ValeurPropEntier(2));
    sac->Ajouter(n + "NombreJoursParGrille", ValeurPropEntier(-3));
    const std::uint8_t titre = 0xF8, complement = 0x10;
    sac->AjouterEnsemble(n + "ContenuTitre", &titre, 1);
    sac->AjouterEnsemble(n + "ComplementTitre", &complement, 1);
    sac->Ajouter(n + "InfosComplementaires", ValeurPropProprietes(CreerPossede<TProprietes>()));
    const std::uint16_t infos = 0xF001;
    sac->AjouterEnsemble(n + "InfosComplementaires.Infos", &infos, 2);
    sac->Ajouter(n + "OrdreContenu", ValeurPropProprietes(CreerPossede<TProprietes>()));
    for (int i = 0; i < NombreEltsContenuCours; ++i)
      sac->Ajouter(n + "OrdreContenu.Elt_" + std::to_string(i), ValeurPropEntier(1));
    platform::TFluxMemoire f;
    TSauvegardeurTLV::EcrireTLV(sac.get(), f);
    Graine("optionsimpression", Texte(f.Octets()));
  }
  {
    // The transit base's files: students with a nested address and options, written by the
    // XML document; a document type declaring entities; a file cut short.
    platform::TDocumentXml document;
    platform::TElementXml donnees = document.Racine("BEE").AjouterEnfant("DONNEES");
    platform::TElementXml eleves = donnees.AjouterEnfant("ELEVES");
    for (const char* nom : {"Durand", "Été"}) {
      platform::TElementXml eleve = eleves.AjouterEnfant("ELEVE");
      eleve.SetAttribut("NOM", nom);
      eleve.SetAttribut("ID", 7);
      eleve.AjouterEnfant("DATE").SetTexte("31/12/2007");
      eleve.AjouterEnfant("RANG").SetTexte("12");
      eleve.AjouterEnfant("NOTE").SetTexte("2.5");
      eleve.AjouterEnfant("ADRESSE").SetAttribut("VILLE", "Lyon");
      eleve.AjouterEnfant("OPTIONS").AjouterEnfant("OPTION").AjouterEnfant("CODE").SetTexte("ANG");
    }
    donnees.AjouterEnfant("OPTIONS").AjouterEnfant("OPTION");
    donnees.AjouterEnfant("AUTRES").AjouterEnfant("X");
    donnees.AjouterEnfant("ADRESSE");
    const std::string texte = document.EnTexte();
    for (const char choix : {0, 1, 3, 7}) Graine("lecteurdbxml", std::string(1, choix) + texte);
    Graine("lecteurdbxml", std::string(1, '\x01') + texte.substr(0, texte.size() / 2));
    Graine("lecteurdbxml", std::string(1, '\x01') +
                               "<!DOCTYPE BEE [<!ENTITY e SYSTEM \"file:///etc/hostname\"><!ENTITY i \"x\">]>"
                               "<BEE><DONNEES><ELEVES><ELEVE NOM=\"&i;\"><NOM>&e;</NOM></ELEVE></ELEVES></DONNEES></BEE>");
  }
  {
    // dBase files as the writer makes them: texts in both code pages, numbers, dates,
    // logicals and memos; then one with a deleted record and one with a one-byte terminator.
    const std::filesystem::path chemin = std::filesystem::temp_directory_path() / "brevanor-graine.dbf";
    TContexteDBase contexte;
    TypeFichierDBase fichier;
    InitialiserFichier(contexte, chemin.string(), fichier);
    (void)AjouterChampDBase("NOM", ChampDBaseCaractere, 12, 0, fichier);
    (void)AjouterChampDBase("NAISS", ChampDBaseDate, 8, 0, fichier);
    (void)AjouterChampDBase("NOTE", ChampDBaseNombre, 6, 2, fichier);
    (void)AjouterChampDBase("PRESENT", ChampDBaseLogique, 1, 0, fichier);
    (void)AjouterChampDBase("MEMO", ChampDBaseMemo, 10, 0, fichier);
    const char* noms[] = {"Dupont", "  Éloïse çà ", ""};
    std::size_t i = 0;
    EcrireFichierDBase(fichier, nullptr, [&](TypeFichierDBase& f) {
      if (i == std::size(noms)) return true;
      EcrireChaineDBase(f, "NOM", noms[i], i == 1);
      EcrireDateDBase(f, "NAISS", i == 2 ? 0 : platform::EncoderDate(2006, 7, 14) + static_cast<double>(i));
      EcrireNombreDBase(f, "NOTE", -3.5 + 7.25 * static_cast<double>(i));
      ++i;
      return false;
    }, nullptr);
    std::ifstream lu(chemin, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    for (const unsigned char choix : {0, 1, 6, 9}) Graine("fichierdbase", std::string(1, static_cast<char>(choix)) + octets);
    std::string supprime = octets;
    supprime[fichier.LongueurEntete()] = '*';
    Graine("fichierdbase", std::string(1, '\x01') + supprime);
    std::string court = octets;
    court.erase(fichier.LongueurEntete() - 1u, 1);
    court[8] = static_cast<char>(court[8] - 1);
    Graine("fichierdbase", std::string(1, '\x0A') + court);
    std::filesystem::remove(chemin);
  }
  // The grade-book export folder's note: as written, in another case with LF lines and a
  // Windows-1252 letter, the key in another section, and an unclosed section with odd bytes.
  Graine("ininotes", TexteIniNotes("/ecole/a.ZOK"));
  // The automatic export's settings record: the defaults, one switched on every 6 hours, a
  // short one.
  {
    const auto defaut = TParametresExportAutoNotes{}.VersOctets();
    Graine("parametresexportnotes", std::string(defaut.begin(), defaut.end()));
    TParametresExportAutoNotes p;
    p.Actif = p.AChaqueEnregistrement = 1;
    p.HeureFixe = 0;
    p.Intervalle = 0.25;
    const auto actif = p.VersOctets();
    Graine("parametresexportnotes", std::string(actif.begin(), actif.end()));
    Graine("parametresexportnotes", std::string(10, '\x01'));
  }
  Graine("ininotes", "[sectionmorvane]\nnomcompletbase = /coll\xE8ge/b.ZOK \n");
  Graine("ininotes", "[Autre]\r\nNomCompletBase=/x\r\n[SectionMORVANE]\r\n; note\r\nNomCompletBase=\r\n");
  Graine("ininotes", std::string("[SectionMORVANE\r\nNomCompletBase=\x81\x8D\r\0z\r\n", 39));
  // XML documents for the fixed schemas: conforming, refused, with a document type, malformed.
  for (const char* document :
       {"\x01<r xmlns=\"urn:essai\" v=\"2006-07-14\"><n>1</n><n>2</n><t>x</t></r>",
        "\x03<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r xmlns=\"urn:essai\">\n<n>un</n>\n</r>",
        "\x04<r a=\"3\"><e/><e>t</e></r>", "\x02<r><e/></r>",
        "\x02<!DOCTYPE r SYSTEM \"r.dtd\"><r a=\"1\"/>",
        "\x04<!DOCTYPE r [<!ENTITY e \"x\">]><r a=\"&e;\"/>",
        "\x03<r xmlns=\"urn:essai\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:essai essai.xsd\"><n>4</n></r>",
        "\x02<r><e></r>"})
    Graine("documentxml", document);
  {
    // A user whose stored password field holds an older program's scrambled "SECRET12", one
    // whose field holds the scrambled empty password, a usage profile, an assignment.
    for (const std::string& texte : {std::string("SECRET12"), TexteAncienSansMotDePasse()}) {
      TypeUtilisateur u = UtilisateurParDefaut();
      u.Ident = 7;
      EcrireTexteCourt(&u.Code, 3, "CE");
      EcrireTexteCourt(&u.Login, 30, "CE");
      const std::string brouille = TMotDePasse::ClasseStatique().Coder(texte, "");
      u.MotDePasseAncien[0] = 16;
      std::memcpy(u.MotDePasseAncien + 1, brouille.data(), std::min<std::size_t>(16, brouille.size()));
      std::vector<std::uint8_t> reseau(GenreUtilisateur.TailleReseau, 0);
      (void)ConvertirVersReseau(GenreUtilisateur, nullptr, &u, reseau.data());
      Graine("utilisateursbase", std::string(1, '\0') + Texte(reseau));
    }
    TypeGroupeUtilisateurs g = GroupeParDefaut();
    g.Ident = 3;
    EcrireTexteCourt(&g.Nom, 32, "CPE");
    std::vector<std::uint8_t> groupe(GenreGroupeUtilisateurs.TailleReseau, 0);
    (void)ConvertirVersReseau(GenreGroupeUtilisateurs, nullptr, &g, groupe.data());
    Graine("utilisateursbase", std::string(1, '\1') + Texte(groupe));
    Graine("utilisateursbase", std::string{2, 4, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0});
  }
  {
    // Application user files: the oldest form (a scrambled "SECRET12", an assignment), the
    // current form it is written again in (hashes beside the users), and one cut in its users.
    const std::string ancien = test::FichierAncien(
        {{1, "SPR", ""}, {5, "AB", ""}, {9, "CE", TMotDePasse::ClasseStatique().Coder("SECRET12", "")}}, {1, 2, 4},
        {{{31, 1, 21, 5}}});
    Graine("fichierutilisateurs", ancien);
    Graine("fichierutilisateurs", ancien.substr(0, 600));
    platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux());
    TContexteApplication contexte;
    TBasesUtilisateurs bases(contexte);
    auto application = std::make_unique<TBaseUtilisateurDApplication>(bases);
    TBaseUtilisateurDApplication& base = *application;
    if (bases.Inscrire(std::move(application), true)) {
      TFichierUtilisateurs fichier(base, std::string());
      (void)fichier.LireContenu(ancien);
      base.InitialiserParDefaut();
      Graine("fichierutilisateurs", fichier.Contenu());
    }
  }
  {
    // The SCONET files of the tests' invented school (tests/exchange/sconet/files, beside
    // the corpus folder's tests): each alone as its file kind, the seven in their reading order
    // parted by zero bytes, without and with the log, and the students file cut short.
    const std::filesystem::path dossier =
        std::filesystem::absolute(racine / "x").parent_path().parent_path().parent_path() / "exchange" / "sconet" /
        "files";
    const char* noms[] = {"geographie.xml", "etablissements.xml", "commun.xml",  "nomenclatures.xml",
                          "structures.xml", "eleves.xml",         "responsables.xml"};
    std::string tous;
    for (std::size_t k = 0; k < std::size(noms); ++k) {
      std::ifstream lu(dossier / noms[k], std::ios::binary);
      const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
      if (octets.empty()) {
        std::fprintf(stderr, "Fichier SCONET absent : %s\n", (dossier / noms[k]).string().c_str());
        continue;
      }
      Graine("articlessconet", std::string(1, static_cast<char>(k)) + octets);
      // The probe: each file whole, and cut short inside its PARAMETRES block.
      Graine("sondagesconet", octets);
      Graine("sondagesconet", octets.substr(0, octets.find("</UAJ>")));
      if (k == 5) Graine("articlessconet", std::string(1, static_cast<char>(k | 8)) + octets.substr(0, octets.size() / 2));
      tous += (tous.empty() ? "" : std::string(1, '\0')) + octets;
    }
    Graine("sondagesconet", "<BEE_AUTRE><PARAMETRES><UAJ>0999901X</UAJ></PARAMETRES></BEE_AUTRE>");
    Graine("articlessconet", std::string(1, '\0') + tous);
    Graine("articlessconet", std::string(1, '\x08') + tous);
    // The check of one school and the transfer: the seven files; the structures with the
    // students of another school; the students alone, the first one's key ending in each
    // letter that gives its transfer a status.
    Graine("transfertsconet", std::string(1, '\0') + tous);
    std::ifstream lu(dossier / "structures.xml", std::ios::binary);
    const std::string structures((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    Graine("transfertsconet", std::string(1, '\x04') + structures + std::string(1, '\0') +
                                  "<BEE_ELEVES><PARAMETRES><UAJ>0999902Y</UAJ></PARAMETRES></BEE_ELEVES>");
    std::ifstream lus(dossier / "eleves.xml", std::ios::binary);
    const std::string eleves((std::istreambuf_iterator<char>(lus)), std::istreambuf_iterator<char>());
    for (const char* cle : {"1001", "100E", "100X", "100A", "100W"}) {
      std::string e = eleves;
      const auto p = e.find("ELEVE_ID=\"1001\"");
      if (p != std::string::npos) e.replace(p + 10, 4, cle);
      Graine("transfertsconet", std::string(1, '\x05') + e);
    }
  }
  {
    // The merge: the other school's file unchanged, and changed at its start, in its middle
    // and near its end (an offset, then the bytes added there).
    Graine("fusionbases", "");
    for (std::uint32_t position : {0u, 8u, 64u, 1024u, 4096u, 0xFFFFFFF0u}) {
      std::string o;
      for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>(position >> (8 * i) & 0xFF));
      Graine("fusionbases", o + std::string("\x01\xFF\x10", 3));
    }
  }
  {
    // Archives of a base: with its settings, alone, and one cut short.
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "brevanor-graines-archives";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const auto ecrire = [&](const char* nom, const std::string& octets) {
      std::ofstream f(dossier / nom, std::ios::binary);
      f << octets;
    };
    ecrire("ecole.ZOK", std::string("ZOK base ") + std::string(200, 'b'));
    ecrire("ecole.CFG", "reglages de la base");
    const auto archive = [&](std::vector<std::filesystem::path> fichiers) {
      if (!EcrireArchive(dossier / "a.ZIP", fichiers).Reussi()) return std::string();
      std::ifstream f(dossier / "a.ZIP", std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string deux = archive({dossier / "ecole.ZOK", dossier / "ecole.CFG"});
    Graine("lecturearchive", deux);
    Graine("lecturearchive", deux.substr(0, deux.size() / 2));
    Graine("lecturearchive", archive({dossier / "ecole.ZOK"}));
    std::filesystem::remove_all(dossier);
  }
  {
    // A published grid's description with a footnote and one without, and the names found in
    // a publication folder.
    TDescriptionPublication d;
    d.Image->Modifier("TailleDocumentPersonnaliseX", ValeurPropEntier(800));
    d.Grille->Modifier("NbGrillesMaxParPage", ValeurPropEntier(1));
    d.Images.push_back({.Nom = "coi0000040s0000000000003jd0jf4_session_p1", .Renvois = {{"Renvois", {"a", "b"}}}});
    d.Images.push_back({.Nom = "coi0000040s0000000000003jd0jf4_session_p2"});
    Graine("descriptionpublication", std::string(1, '\0') + EcrireDescriptionPublication(d));
    for (const char* nom : {"edp0000012p00003sfffffffffffff", "sec0000007", "coi0000040s0000000000003jd0jf9",
                            "edp0000012p00003sfffffffffffff_martin.png"})
      Graine("descriptionpublication", std::string(1, '\1') + nom);
  }
  fuzz::Ramasser();
  return 0;
}
