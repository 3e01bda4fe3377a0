/*
 * Publishes a laid out grid report page by page: each page is rendered to PNG in memory and handed
 * to the publication folder with a description of its images, options and footnotes. Executer
 * checks the folder, forces the options and runs PublierPages, which numbers the pages per
 * resource and calls PublierPage for each; the folders written are gathered in dossiers_, and
 * their site pages are built last. RepublierGrille goes the other way, rebuilding a small report
 * from a stored description and sending it through the same PublierPages. Resources and periods
 * are published by ident and turned back into table numbers when the base is read.
 */
#include "print/outputs/CiblePublicationHTML.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "print/framework/GrillesPubliees.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/GrillesConseils.h"
#include "print/timetables/ImprimableConseils.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCiblePublicationHTMLEmploi, TCibleRapportEcran)

namespace {

// Puts the value in place of the first "%s" of the translated text; a translation without that
// mark is returned unchanged, so the value is then not shown.
std::string publicationFormat(std::string_view cle, const std::string& valeur) {
  std::string t = TraduireOuCle(cle);
  const std::size_t p = t.find("%s");
  if (p != std::string::npos) t.replace(p, 2, valeur);
  return t;
}

// Indexed by folder number, so the order here must follow the numbering that
// TConvertisseurGenre::DossierDeGenreSite returns.
constexpr std::array<const char*, NombreDossiersGenre> ClesTitresDossiers = {
    "WinWebProfesseurs", "WinWebClasses", "WinWebSalles", "WinWebEleves", "WinWebSessions"};

// Ends the report's run when the scope is left, by return or by exception.
struct publicationGardeRun {
  TRapport& r;
  ~publicationGardeRun() { r.Terminer(); }
};

}  // namespace

// ---- Names

std::optional<std::string> TNomsPublicationBase::NomRessource(std::uint8_t genreSite, std::uint32_t ident) const {
  const std::uint8_t genreImp = TConvertisseurGenre::GenreImpDeGenreSite(genreSite);
  // Council sessions are not looked up in a table of the base: their name comes from the function
  // given, and without one there is no name.
  if (genreImp == ParticipantConseilImp) return NomSession ? NomSession(ident) : std::nullopt;
  const std::uint32_t numero = TNetQo::NumeroDIdentDe(TableDuGenreImp(Base, genreImp), ident);
  // Number 0 means the ident matches no record, so the caller gets no name rather than an empty
  // one.
  if (numero == 0) return std::nullopt;
  return NomDocumentRessourceImp(Base, numero, genreImp);
}

std::optional<std::string> TNomsPublicationBase::NomPeriode(std::uint32_t ident) const {
  const std::uint32_t numero = TNetQo::NumeroDIdentDe(TablePeriodes(Base), ident);
  if (numero == 0) return std::nullopt;
  return TPeriode::GetNom(Base, numero);
}

std::string TNomsPublicationBase::TitreDossier(std::int32_t dossier) const {
  // A folder number outside the table raises std::out_of_range; a negative one becomes a huge
  // index and raises too.
  return TraduireOuCle(ClesTitresDossiers.at(static_cast<std::size_t>(dossier)));
}

std::string TNomsPublicationBase::TitreSite() const {
  return Titre.empty() ? TraduireOuCle("WinWebTitreSite") : Titre;
}

// ---- Target

TCiblePublicationHTMLEmploi::TCiblePublicationHTMLEmploi(TRapport* rapport, std::uint8_t genre,
                                                         TDossierPublication dossier, const INomsPublication& noms,
                                                         TPeripheriqueEcranImp peripherique)
    : TCibleRapportEcran(rapport, peripherique), GenrePublication(genre), Dossier(std::move(dossier)), Noms(noms) {
  // The upper and lower bounds are enough because the genres are consecutive numbers, 1 to 3.
  if (genre < PublicationEmploi || genre > PublicationConseils) throw std::invalid_argument("genre de publication");
}

// The footnote flag can only switch SansRenvois on: passing false keeps the value the options
// already have.
void TCiblePublicationHTMLEmploi::ForcerOptions(TOptionsImprimableGrilleZOK& o, bool sansRenvois) {
  // PublierPage takes one resource, period and set of weeks for a whole page, which holds only
  // with a single grid on it.
  o.NbGrillesMaxParPage = 1;
  o.AutoriserSautPageAnticipe = true;
  o.AutoriserRepetitionGrilles = false;
  o.OptimiserNbGrillesParPage = false;
  o.GestionRenvois = 2;
  if (sansRenvois) o.SansRenvois = true;
}

void TCiblePublicationHTMLEmploi::Debuter() {
  // Forced before the base class starts, so that it already sees the one-grid layout.
  ForcerOptions(TRapportGrilleZOK::GetOptionsGrilleZOK(*Rapport), false);
  TCibleRapportEcran::Debuter();
}

bool TCiblePublicationHTMLEmploi::Executer() {
  TNetBase* base = dynamic_cast<TRessourcesGrilles&>(TRapportGrilleZOK::GetSourcesGrilles(*Rapport)).GetBase();
  Dossier.MettreAJourSiteAncien([&](std::int32_t k) { (void)RepublierDossier(base, Dossier, Noms, k); });
  // Tried before any layout, so that an unusable folder is reported at once instead of after the
  // pages are made.
  if (!Dossier.PreparerDossierGenre(DossierCourant)) {
    if (Rapport->Contexte.AfficherMessage)
      Rapport->Contexte.AfficherMessage(publicationFormat("WinGestionHtmlProblemeRepertoire", Dossier.Dossier()),
                                        TraduireOuCle("WinGestionHtmlImpossible"));
    return false;
  }
  ForcerOptions(TRapportGrilleZOK::GetOptionsGrilleZOK(*Rapport), true);
  // Emptied so that only folders written by this run get their site pages rebuilt below.
  dossiers_.clear();
  try {
    PublierPages();
  } catch (...) {
    // Pages published before the failure are already in their folders, so the site pages are built
    // for them as well before the error goes on to the caller.
    for (std::int32_t k : dossiers_) Dossier.ConstruireSite(k, Noms);
    throw;
  }
  for (std::int32_t k : dossiers_) Dossier.ConstruireSite(k, Noms);
  return true;
}

void TCiblePublicationHTMLEmploi::PublierPages() {
  publicationGardeRun garde{*Rapport};
  Rapport->SetTexteProgression(TraduireOuCle("ImpressionMecanismeTxtCibleGenerationImage"));
  // A report that already has pages is published as it stands.
  if (Rapport->NombrePages() == 0) Rapport->Calculer();
  Rapport->FermerPages();
  const auto& source = dynamic_cast<const TRessourcesGrilles&>(TRapportGrilleZOK::GetSourcesGrilles(*Rapport));
  Rapport->InitialiserProgression(Rapport->NombrePages());
  std::vector<TImagePubliee> liste;
  std::uint32_t precedente = 0;
  bool aPrecedente = false;
  // Rank of the page within its resource, restarted when the resource changes: pages of resources
  // 12, 12, 15 get ranks 1, 2, 1. Only the previous page's resource is compared, so the pages of
  // one resource must follow each other.
  std::int32_t rang = 0;
  for (std::int32_t i = 1; i <= Rapport->NombrePages(); ++i) {
    Rapport->AvancerProgression();
    const std::vector<std::uint32_t> ressources = source.RessourcesDePage(i);
    // A page without a resource is skipped and leaves the rank and the previous resource as they
    // were.
    if (ressources.empty()) continue;
    const std::uint32_t ressource = ressources.front();
    const bool premiere = !aPrecedente || ressource != precedente;
    rang = premiere ? 1 : rang + 1;
    PublierPage(i, rang, liste, premiere, ressource);
    precedente = ressource, aPrecedente = true;
  }
}

// Builds the page's code from its grid, derives the file names from it, then writes the picture
// and its description. The list belongs to the caller and lives across pages, because a council
// resource gathers its pages in one description. The folder is added to dossiers_ only after the
// write has succeeded.
void TCiblePublicationHTMLEmploi::PublierPage(std::int32_t page, std::int32_t rang, std::vector<TImagePubliee>& liste,
                                              bool premiere, std::uint32_t ressource) {
  auto& source = dynamic_cast<TRessourcesGrilles&>(TRapportGrilleZOK::GetSourcesGrilles(*Rapport));
  TOptionsImprimableGrilleZOK& options = TRapportGrilleZOK::GetOptionsGrilleZOK(*Rapport);
  const auto* emploi = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  TNetBase* base = source.GetBase();
  const std::vector<std::uint8_t> genres = source.GenresDePage(page);
  const std::vector<std::uint32_t> periodes = source.PeriodesDePage(page);
  const std::vector<TypeDomaineHebdomadaire> semaines = source.SemainesDePage(page);
  // Without a print genre no code can be formed, so the page publishes nothing.
  if (genres.empty()) return;
  const std::uint8_t genreImp = genres.front();

  TCodeGrillePubliee c;
  c.Genre = GenrePublication;
  c.GenreSite = TConvertisseurGenre::GenreSiteDeGenreImp(genreImp);
  // The code carries the ident, not the table number; RepublierGrille makes the opposite
  // conversion. A council participant's value is used as it is in both directions.
  c.Ressource = genreImp == ParticipantConseilImp ? ressource
                                                  : TNetQo::IdentDeNumeroDe(TableDuGenreImp(base, genreImp), ressource);
  if (GenrePublication == PublicationEmploi && !periodes.empty())
    c.Periode = TNetQo::IdentDeNumeroDe(TablePeriodes(base), periodes.front());
  if (!semaines.empty()) c.Semaines = semaines.front();
  if (GenrePublication == PublicationConseils && !options.RenduGrille->JoursUtiles.empty()) {
    // Only the two ends are kept: working days 2, 3 and 5 give 2 to 5, with the gap not recorded.
    const auto [min, max] = std::minmax_element(options.RenduGrille->JoursUtiles.begin(),
                                                options.RenduGrille->JoursUtiles.end());
    c.JourDebut = *min, c.JourFin = *max;
  }
  const std::string code = CodeGrillePubliee(c);
  const std::int32_t dossier = TConvertisseurGenre::DossierDeGenreSite(c.GenreSite);

  // A name that is not found becomes empty and does not stop the publication.
  const std::string nomRessource = Noms.NomRessource(c.GenreSite, c.Ressource).value_or("");
  const std::string nomPeriode =
      GenrePublication == PublicationEmploi ? Noms.NomPeriode(c.Periode).value_or("") : std::string();
  std::string dates;
  if (GenrePublication == PublicationSemaine && !c.Semaines.EstVide() && !options.RenduGrille->JoursUtiles.empty()) {
    const auto [premier, dernier] = std::minmax_element(options.RenduGrille->JoursUtiles.begin(),
                                                        options.RenduGrille->JoursUtiles.end());
    dates = TSourcesGrillesZOK::LibelleDatesSemaines(base, *premier, *dernier, 3, c.Semaines);
  }
  const std::string suffixe = SuffixeNomFichier(GenrePublication, nomRessource, nomPeriode, dates);
  const std::string nomImage = NomImageGrille(code, suffixe, GenrePublication, rang);

  TImagePubliee image;
  image.Nom = nomImage;
  image.PoliceNom = options.Police.Nom;
  image.PoliceTaille = static_cast<std::int32_t>(options.Police.TailleSouhaitee);
  TypePublicationRenvois renvois;
  // The footnotes are collected as text for the description, since Executer and RepublierGrille
  // force them off the picture.
  PublierRenvoisTexte(TRapportGrilleZOK::GetImprimableGrille(*Rapport), source.GrillesDePage(page), renvois);
  for (const auto& b : renvois.Blocs) image.Renvois.push_back({b.Titre, b.Textes});

  if (!Dossier.PreparerDossierGenre(dossier))
    throw EExceptionImpressionAnnoncee(publicationFormat("WinGestionHtmlProblemeRepertoire", Dossier.Dossier()));

  // A year grid that replaces the period files of its resource.
  if (GenrePublication == PublicationEmploi && premiere && emploi != nullptr && TPeriode::Periodes(base).size() > 1 &&
      c.Semaines == TypeDomaineHebdomadaire::AnneeEntiere() && !emploi->ParSemaine &&
      ((emploi->GrilleAImprimer == 0 && (emploi->SubstitutionFichiers & 1) != 0) ||
       (emploi->GrilleAImprimer == 1 && (emploi->SubstitutionFichiers & 2) != 0))) {
    // Reached for a resource's first page only. SubstitutionFichiers is read as bits: bit 1
    // applies when GrilleAImprimer is 0 and bit 2 when it is 1, so the value 3 covers both. The
    // ten characters also begin this page's own code, so the removal has to come before the new
    // files are written.
    const std::string prefixe = code.substr(0, 10);
    TResultatParCode* refus = nullptr;
    // The publication dates are set back first; the files are removed only if that was accepted,
    // so the two stay in step.
    if (AnnulerPublicationsRemplacees(base, Dossier, dossier, prefixe, &refus)) {
      (void)Dossier.SupprimerFichiers(dossier, prefixe, "");
    } else if (Rapport->Contexte.AfficherMessage) {
      Rapport->Contexte.AfficherMessage(refus != nullptr ? refus->Message() : std::string(),
                                        TraduireOuCle("WinGestionHtmlImpossible"));
    }
    // Released after its message has been shown.
    Liberer(refus);
  }
  // The prefix PublierGrille receives depends on the genre: the first 16 characters of the code
  // for genre 1, the whole code for genre 2, the first 10 and an "s" for councils.
  const std::string prefixe = GenrePublication == PublicationEmploi    ? code.substr(0, 16)
                              : GenrePublication == PublicationSemaine ? code
                                                                       : code.substr(0, 10) + "s";
  // For genres 1 and 2 the list restarts at every page, so a description names one image. For
  // councils it grows until the resource changes: the third page of a participant is published
  // with three images.
  const bool nouvelleListe = GenrePublication != PublicationConseils || premiere;
  if (nouvelleListe) liste.clear();
  liste.push_back(std::move(image));

  // Rendering into memory means that PublierGrille is called only with a finished picture.
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!ExporterPagePNG(*Rapport, page, png))
    throw EExceptionImpressionAnnoncee(publicationFormat("WinGestionHtmlEcritureImpossible", nomImage + ".png"));
  // Three sets of options are stored apart, those of the report, the grid and the image;
  // RepublierGrille reads the same three back, so both sides must change together.
  TDescriptionPublication d;
  d.Version = Version;
  Rapport->Options().EcrireProprietes(*d.Rapport);
  options.EcrireProprietes(*d.Grille);
  Options->EcrireProprietes(*d.Image);
  // Copied, not moved: the next council page still adds to the list.
  d.Images = liste;
  try {
    Dossier.PublierGrille(dossier, prefixe, code, nomImage,
                          std::string_view(png.data().constData(), static_cast<std::size_t>(png.size())), d,
                          nouvelleListe);
  } catch (const EErreurFichierPublie& e) {
    // Turned into the printing exception that the other write failures of this method raise, with
    // the path and the cause in its text.
    throw EExceptionImpressionAnnoncee(publicationFormat("WinGestionHtmlEcritureImpossible", e.Chemin) + " " +
                                       e.what());
  }
  // Several pages often go to the same folder; it is noted once so that its site pages are built
  // once.
  if (std::find(dossiers_.begin(), dossiers_.end(), dossier) == dossiers_.end()) dossiers_.push_back(dossier);
}

void TCiblePublicationHTMLEmploi::RepublierGrille(TNetBase* base, const TDossierPublication& dossier,
                                                  const INomsPublication& noms, const TCodeGrillePubliee& code,
                                                  const std::string& texte, const ISessionConseilsImp* session) {
  // Read before anything else is created, so a description that does not parse raises with no work
  // done.
  TDescriptionPublication d = LireDescriptionPublication(texte);
  const bool conseils = code.Genre == PublicationConseils;
  // A council grid cannot be rebuilt without its session, so it is left as it is.
  if (conseils && session == nullptr) return;
  TContexteImpression impression;
  auto rapport = CreerPossede<TRapportGrilleEmploi>(impression);
  TOptionsImprimableEmploi* options = nullptr;
  const std::uint8_t genreImp = TConvertisseurGenre::GenreImpDeGenreSite(code.GenreSite);
  std::uint32_t ressource = code.Ressource;
  TTableRessourcesImp t;
  if (conseils) {
    t.Ajouter(ressource, ConseilImp);
    auto sources = CreerPossede<TRessourcesGrillesConseils>(base, true);
    sources->SetRessources(t);
    auto* imp = Creer<TImprimableConseils>(*rapport, std::move(sources));
    options = &imp->OptionsConseils();
    imp->OptionsConseils().Session = session;
  } else {
    ressource = TNetQo::NumeroDIdentDe(TableDuGenreImp(base, genreImp), code.Ressource);
    // The resource no longer exists in the base: nothing is republished for it.
    if (ressource == 0) return;
    t.Ajouter(ressource, genreImp);
    auto sources = CreerPossede<TRessourcesGrilles>(base, genreImp);
    sources->SetRessources(t);
    // The report owns the printable; only a pointer to its options is kept, and the lines below
    // work on either kind through it.
    options = &Creer<TImprimableEmploi>(*rapport, std::move(sources))->GetOptionsEmploi();
  }
  auto cible = CreerPossede<TCiblePublicationHTMLEmploi>(rapport.get(), code.Genre, dossier, noms);
  cible->Construire();
  rapport->SetCible(cible.get(), 4);
  // The options of the description in place of the run's.
  rapport->Options().LireProprietes(*d.Rapport);
  options->LireProprietes(*d.Grille);
  cible->Options->LireProprietes(*d.Image);
  // From here on the code decides over the stored options: genre, weeks and period come from it,
  // so the grid is published again for what its code names.
  options->ParSemaine = code.Genre == PublicationSemaine;
  if (options->GrilleAImprimer == 1) options->GrilleAImprimer = 0;
  // Zero keeps PublierPage out of the branch that removes the period files, which a plain
  // republication must not touch.
  options->SubstitutionFichiers = 0;
  options->ImprimerEmploisModifies = false;
  options->Semaines = code.Semaines;
  options->Periode = code.Genre == PublicationEmploi ? TPeriode::NumeroDIdent(base, code.Periode) : 0;
  TRapportGrilleZOK::AppliquerPolices(*rapport);
  // Repeated after the stored options are read, since these could bring back several grids per
  // page or footnotes on the picture.
  ForcerOptions(*options, true);
  rapport->Preparer();
  // PublierPages is called directly, not Executer: that one would first update an older site,
  // which itself republishes folders, and would build the site pages for every single grid.
  cible->PublierPages();
  if (!conseils) {
    // Recorded after the pages are written, so a failed write, which raises, leaves no publication
    // noted. The genre becomes a bit: genre 1 gives 2 and genre 2 gives 4.
    auto& sources = dynamic_cast<TRessourcesGrilles&>(TRapportGrilleZOK::GetSourcesGrilles(*rapport));
    (void)sources.MemoriserImpression(static_cast<std::uint8_t>(1u << code.Genre),
                                      std::numeric_limits<double>::infinity());
  }
}

std::int32_t TCiblePublicationHTMLEmploi::RepublierDossier(TNetBase* base, const TDossierPublication& dossier,
                                                           const INomsPublication& noms, std::int32_t genre,
                                                           const ISessionConseilsImp* session) {
  // The folder object walks its grids and calls back with each one's code and description text; an
  // exception from a grid goes through and skips the build below.
  const std::int32_t n = dossier.RepublierDossier(genre, noms, [&](const TCodeGrillePubliee& c, const std::string& t) {
    RepublierGrille(base, dossier, noms, c, t, session);
  });
  // Built once after the last grid, as RepublierGrille leaves the site pages alone.
  dossier.ConstruireSite(genre, noms);
  return n;
}

}  // namespace brevanor
