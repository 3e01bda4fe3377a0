/*
 * Manages the list of published timetable grids behind a window. Description files are read folder
 * by folder into Fichiers and counted in Compteurs; Remplir then filters and sorts the current
 * folder into Lignes, which holds indices into Fichiers, and the button states follow. The
 * selection is kept by file name, so it survives a new sort but not a reread through Actualiser.
 * Regenerating and deleting work on copies of the entries, rebuild the affected pages, then read
 * the folders again because the files on disk have changed.
 */
#include "print/timetables/models/ModelePublicationHTML.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Dates.h"
#include "platform/DatesHeures.h"
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionContexte.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor {

namespace {

constexpr std::uint8_t pubwQuestion = 1, pubwOuiNon = 1 | 2;
constexpr std::int32_t pubwOui = 6;

// The day of a week given as a working day of the school week (0: the first).
double pubwJour(const TGrilleSemaine& g, std::int32_t semaine, std::uint32_t jourOuvre) {
  std::uint32_t j = JourOuvreNumero(g, jourOuvre);
  // A day number outside the week falls back on position 0, so the date stays inside the requested
  // week.
  if (j >= 7) j = 0;
  // Weeks count from 1 and the time of day is cut off the year's start. Week 1 with j = 0 is the
  // start day itself; week 3 with j = 2 is 7 * 2 + 2 = 16 days later.
  return std::trunc(g.DebutAnnee) + 7.0 * (semaine - 1) + j;
}

// The kind of publication records a grid's genre is recorded under.
std::uint8_t pubwGenreEnregistrement(std::uint8_t genre) {
  // Both the out-of-date test and the deletion look up records through this mapping, so they
  // address the same ones: week grids have their own kind and the other genres share
  // PublicationHTML.
  return genre == PublicationSemaine ? PublicationActualiseHTML : PublicationHTML;
}

// Tells whether a file is out of date. A council file is compared with the last change the
// application reports; another grid is out of date as soon as one calendar of its period says so
// for its weeks.
bool pubwModifie(TNetBase* base, const TFichierPublie& f, const IApplicationPublicationHTML& application) {
  if (f.Code.Genre == PublicationConseils)
    return application.DerniereModificationConseils(f.Code.Ressource) > f.DateFichier;
  const std::uint8_t genre = TConvertisseurGenre::GenrePublicationDeGenreSite(f.Code.GenreSite);
  for (std::uint32_t calendrier : CalendriersPublication(base, f.Periode))
    if (PublicationPerimee(base, genre, f.Ressource, pubwGenreEnregistrement(f.Code.Genre), f.Code.Semaines, calendrier))
      return true;
  return false;
}

// 31/12/3000: the most recent file has the smallest key.
const double pubwDateLointaine = platform::EncoderDate(3000, 12, 31);

// The first text of each entry is the column's identity: Remplir picks the sort key by it and
// TexteCellule the cell text. A column added here needs a branch in both, otherwise it sorts as 0
// and shows nothing.
constexpr TColonnePublication pubwColonnes[] = {{"DateG", 130, "FicWebCreation"},
                                                {"Nom", 220, ""},
                                                {"Periode", 220, "FicHTMLTitrePeriode"},
                                                {"DateD", 90, "FicWebDu"},
                                                {"DateF", 90, "FicWebAu"}};

}  // namespace

std::vector<TFichierPublie> ConstruireTableFichiers(TNetBase* base, const TDossierPublication& site,
                                                    const INomsPublication& noms,
                                                    const IApplicationPublicationHTML& application,
                                                    std::int32_t dossier) {
  // An entry is listed only if its resource can still be named and, councils apart, found in the
  // base. Entries that fail are passed over and do not count in the totals.
  std::vector<TFichierPublie> table;
  const TGrilleSemaine g = GrilleDeBase(base);
  // At least 1, because joursOuvres - 1 is computed below on an unsigned value and would wrap
  // round if no day were open.
  const std::uint32_t joursOuvres = std::max<std::uint32_t>(NombreJoursOuvres(g, 7), 1);
  for (const std::string& xml : site.Descriptions(dossier)) {
    TFichierPublie f;
    // Drops the four characters of ".xml". Republishing and deletion append the extension again to
    // find the file.
    f.Nom = xml.substr(0, xml.size() - 4);
    f.Code = *AnalyserCodeGrille(f.Nom);
    f.Dossier = dossier;
    // A grid of another kind's folder is none of this folder's.
    if (TConvertisseurGenre::DossierDeGenreSite(f.Code.GenreSite) != dossier) continue;
    const std::optional<std::string> nom = noms.NomRessource(f.Code.GenreSite, f.Code.Ressource);
    if (!nom) continue;
    f.NomRessource = *nom;
    if (f.Code.Genre == PublicationConseils) {
      f.Ressource = f.Code.Ressource;
    } else {
      const std::uint8_t genreImp = TConvertisseurGenre::GenreImpDeGenreSite(f.Code.GenreSite);
      // The file code carries an identifier, whereas the publication records are searched by the
      // number in the current base, hence the conversion. 0 means the resource is no longer there.
      f.Ressource = TNetQo::NumeroDIdentDe(TableDuGenreImp(base, genreImp), f.Code.Ressource);
      if (f.Ressource == 0) continue;
    }
    if (f.Code.Genre == PublicationEmploi) {
      f.Periode = TPeriode::NumeroDIdent(base, f.Code.Periode);
      // A grid whose period no longer exists is deleted from the site during this read, unlike one
      // with an unknown resource, which is merely left out of the list. Reading a folder can
      // therefore change the disk.
      if (f.Periode == 0) {
        site.SupprimerGrillePubliee(dossier, xml);
        continue;
      }
      // The name supplied by the publication comes first; the base's own period name serves only
      // when there is none.
      f.NomPeriode = noms.NomPeriode(f.Code.Periode).value_or(TPeriode::GetNom(base, f.Periode));
    } else if (f.Code.Genre == PublicationSemaine) {
      f.NomPeriode = TraduireOuCle("FicHTMLZOZAlaSemaine");
    }
    if (!f.Code.Semaines.EstVide()) {
      const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(f.Code.Semaines);
      const std::int32_t derniere = TMethodesDomaine::DerniereSemaine(f.Code.Semaines);
      const bool conseils = f.Code.Genre == PublicationConseils;
      // Councils carry their own first and last day. Other grids cover whole weeks: with five open
      // days they run from day 0 of the first week to day 4 of the last one.
      f.DateDebut = pubwJour(g, premiere, conseils ? f.Code.JourDebut : 0);
      f.DateFin = pubwJour(g, derniere, conseils ? f.Code.JourFin : joursOuvres - 1);
    }
    f.DateFichier = site.DateFichier(dossier, xml);
    // Comes last because the test reads the resource, period and file date filled in above.
    f.Modifie = pubwModifie(base, f, application);
    table.push_back(std::move(f));
  }
  return table;
}

TModelePublicationHTML::TModelePublicationHTML(TNetBase* base, TDossierPublication site, const INomsPublication& noms,
                                               IApplicationPublicationHTML& application)
    : base_(base), site_(std::move(site)), noms_(noms), application_(application) {}

void TModelePublicationHTML::LireDossier(std::int32_t dossier) {
  Fichiers[static_cast<std::size_t>(dossier)] = ConstruireTableFichiers(base_, site_, noms_, application_, dossier);
  // Counting goes with each read, so the counters match the list just loaded.
  Compter(dossier);
}

void TModelePublicationHTML::LireTousLesDossiers() {
  for (std::int32_t k = 0; k < NombreDossiersGenre; ++k) LireDossier(k);
}

void TModelePublicationHTML::Compter(std::int32_t dossier) {
  const auto& fichiers = Fichiers[static_cast<std::size_t>(dossier)];
  TCompteursPublication& c = Compteurs[static_cast<std::size_t>(dossier)];
  c.Total = static_cast<std::int32_t>(fichiers.size());
  c.Modifies = static_cast<std::int32_t>(std::ranges::count_if(fichiers, [](const TFichierPublie& f) { return f.Modifie; }));
  // Derived from the other two, so the two categories add up to the total. The counters cover the
  // whole folder, including files that the display filters hide.
  c.AJour = c.Total - c.Modifies;
}

void TModelePublicationHTML::Creer(std::int32_t dossierInitial) {
  ModifiesVisibles = AJourVisibles = true;
  // The folders are all read before the first display, since the "update all" button depends on
  // the counters of every folder and ChangerDossier rereads just one.
  LireTousLesDossiers();
  // An initial folder that is out of range falls back on 0, as does folder 3 when ElevesGeres is
  // false.
  if (dossierInitial < 0 || dossierInitial >= NombreDossiersGenre || (dossierInitial == 3 && !ElevesGeres))
    dossierInitial = 0;
  ColonneTri1 = "DateG", ColonneTri2 = "Nom";
  ChangerDossier(dossierInitial);
}

void TModelePublicationHTML::ChangerDossier(std::int32_t dossier) {
  if (dossier < 0 || dossier >= NombreDossiersGenre) return;
  Dossier = dossier;
  // The sessions folder has no period column, so a sort using it in either position returns to the
  // default pair.
  if (Dossier == DossierSessions && (ColonneTri1 == "Periode" || ColonneTri2 == "Periode"))
    ColonneTri1 = "DateG", ColonneTri2 = "Nom";
  Actualiser();
}

void TModelePublicationHTML::Actualiser() {
  LireDossier(Dossier);
  // Cleared before Remplir, which would otherwise keep the selected names that are still listed.
  Selection.clear();
  Remplir();
}

void TModelePublicationHTML::Remplir() {
  const auto& fichiers = Fichiers[static_cast<std::size_t>(Dossier)];
  // The rank of each file in the order of the resources' names.
  std::vector<std::size_t> ordre(fichiers.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::ranges::stable_sort(ordre, [&](std::size_t a, std::size_t b) {
    return platform::ComparerTexteLocale(fichiers[a].NomRessource, fichiers[b].NomRessource) < 0;
  });
  std::vector<double> rangNom(fichiers.size());
  for (std::size_t r = 0; r < ordre.size(); ++r) rangNom[ordre[r]] = static_cast<double>(r);
  const auto cle = [&](std::size_t i, const std::string& colonne) -> double {
    const TFichierPublie& f = fichiers[i];
    if (colonne == "Nom") return rangNom[i];
    // Periods sort by their position in the base's index, not by name; grids that are not period
    // grids share the key 0.
    if (colonne == "Periode")
      return f.Code.Genre == PublicationEmploi ? static_cast<double>(TPeriode::PositionDansIndex(base_, f.Periode, 4)) : 0.0;
    if (colonne == "DateD") return f.DateDebut;
    if (colonne == "DateF") return f.DateFin;
    if (colonne == "DateG") return pubwDateLointaine - f.DateFichier;
    return 0.0;
  };
  struct TRang {
    double Cle1, Cle2;
    std::size_t Index;
  };
  std::vector<TRang> rangs;
  for (std::size_t i = 0; i < fichiers.size(); ++i)
    if (fichiers[i].Modifie ? ModifiesVisibles : AJourVisibles) rangs.push_back({cle(i, ColonneTri1), cle(i, ColonneTri2), i});
  std::ranges::sort(rangs, [&](const TRang& a, const TRang& b) {
    // The file name settles equal keys, so the order does not vary from one refresh to the next
    // even though this sort is not stable.
    return std::tie(a.Cle1, a.Cle2, fichiers[a.Index].Nom) < std::tie(b.Cle1, b.Cle2, fichiers[b.Index].Nom);
  });
  Lignes.clear();
  // Only the selected names that are still visible are kept. A file hidden by a filter thus leaves
  // the selection and cannot be regenerated or deleted unseen.
  std::set<std::string> gardee;
  for (const TRang& r : rangs) {
    Lignes.push_back(r.Index);
    if (Selection.contains(fichiers[r.Index].Nom)) gardee.insert(fichiers[r.Index].Nom);
  }
  Selection = std::move(gardee);
  MettreAJourBoutons();
}

void TModelePublicationHTML::MettreAJourBoutons() {
  const std::size_t n = Selection.size();
  SupprimerActif = n >= 1;
  // Sessions are regenerated one at a time, so several selected lines disable the button there
  // while other folders accept them.
  GenererSelectionActif = Dossier == DossierSessions ? n == 1 : n >= 1;
  // Looks at all the folders, not just the one displayed, as MettreAJourTout does.
  MajTousActif = std::ranges::any_of(Compteurs, [](const TCompteursPublication& c) { return c.Modifies > 0; });
  VisualiserActif = Compteurs[static_cast<std::size_t>(Dossier)].Total > 0;
}

void TModelePublicationHTML::BasculerModifies() {
  ModifiesVisibles = !ModifiesVisibles;
  // At least one category stays visible: hiding the modified files while the up-to-date ones are
  // already hidden shows the latter again.
  if (!ModifiesVisibles && !AJourVisibles) AJourVisibles = true;
  Remplir();
}

void TModelePublicationHTML::BasculerAJour() {
  AJourVisibles = !AJourVisibles;
  if (!ModifiesVisibles && !AJourVisibles) ModifiesVisibles = true;
  Remplir();
}

void TModelePublicationHTML::ChangerSelection(const std::vector<std::size_t>& lignes) {
  Selection.clear();
  // Display positions become file names, which stay valid when the lines are reordered. Positions
  // past the end are ignored.
  for (std::size_t l : lignes)
    if (l < Lignes.size()) Selection.insert(Ligne(l).Nom);
  MettreAJourBoutons();
}

void TModelePublicationHTML::Trier(const std::string& colonne1, const std::string& colonne2) {
  // Checked against the columns of the current folder, so "Periode" is refused for sessions. An
  // unknown name leaves the previous key in place.
  const auto connue = [this](const std::string& c) {
    return std::ranges::any_of(Colonnes(), [&](const TColonnePublication& k) { return c == k.Nom; });
  };
  if (connue(colonne1)) ColonneTri1 = colonne1;
  if (connue(colonne2)) ColonneTri2 = colonne2;
  Remplir();
}

std::vector<std::size_t> TModelePublicationHTML::LignesSelectionnees() const {
  std::vector<std::size_t> r;
  for (std::size_t l = 0; l < Lignes.size(); ++l)
    if (Selection.contains(Ligne(l).Nom)) r.push_back(l);
  return r;
}

std::vector<TColonnePublication> TModelePublicationHTML::Colonnes() const {
  std::vector<TColonnePublication> r;
  for (const TColonnePublication& c : pubwColonnes)
    if (Dossier != DossierSessions || std::string_view(c.Nom) != "Periode") r.push_back(c);
  return r;
}

std::string TModelePublicationHTML::TitreListe() const {
  return TraduireOuCle(Dossier == DossierSessions ? "FicHtmlSessionsGenerees" : "FicHtmlZozGeneres");
}

std::string TModelePublicationHTML::TexteModifies() const {
  return TraduireOuCle("FicHTMLModifies") + " (" + std::to_string(Compteurs[static_cast<std::size_t>(Dossier)].Modifies) + ")";
}

std::string TModelePublicationHTML::TexteAJour() const {
  return TraduireOuCle("FicHTMLAJour") + " (" + std::to_string(Compteurs[static_cast<std::size_t>(Dossier)].AJour) + ")";
}

std::string TModelePublicationHTML::TexteCellule(std::size_t ligne, std::string_view colonne) const {
  if (ligne >= Lignes.size()) return {};
  const TFichierPublie& f = Ligne(ligne);
  // A date of 0 means none is known and gives an empty cell.
  const auto date = [](double d) { return d == 0 ? std::string() : platform::FormaterDate("ddddd", d); };
  if (colonne == "DateG") return f.DateFichier == 0 ? std::string() : platform::DateHeureEnTexte(f.DateFichier);
  if (colonne == "Nom") return f.NomRessource;
  if (colonne == "Periode") return f.NomPeriode;
  if (colonne == "DateD") return date(f.DateDebut);
  if (colonne == "DateF") return date(f.DateFin);
  return {};
}

namespace {

// The waiting window of an operation, closed on every path.
class TPatiencePublication {
 public:
  // The application may give no progress object. The operation then runs without progress display
  // and Interrompu answers false, but the destructor still calls FermerPatience.
  TPatiencePublication(IApplicationPublicationHTML& application, const char* cle, std::size_t maximum)
      : application_(application),
        progression_(application.OuvrirPatience(TraduireOuCle(cle), static_cast<std::uint32_t>(maximum))) {
    if (progression_ != nullptr) {
      progression_->SetValeurMin(0);
      progression_->SetValeurMax(static_cast<std::uint32_t>(maximum));
      progression_->Afficher();
    }
  }
  ~TPatiencePublication() { application_.FermerPatience(); }
  TPatiencePublication(const TPatiencePublication&) = delete;
  TPatiencePublication& operator=(const TPatiencePublication&) = delete;
  void Avancer() {
    if (progression_ == nullptr) return;
    progression_->Avancer(1);
    // Pending messages are handled after each step, which lets a stop request arrive while the
    // loop is busy.
    progression_->TraiterMessagesEnAttente();
  }
  bool Interrompu() const { return progression_ != nullptr && progression_->EstInterrompu(); }

 private:
  IApplicationPublicationHTML& application_;
  IProgressionImpression* progression_;
};

}  // namespace

// Regenerates the grids from their descriptions first, then builds the folder's pages around the
// result.
void TModelePublicationHTML::RepublierDossierGenre(std::int32_t dossier) {
  (void)site_.RepublierDossier(dossier, noms_, [this](const TCodeGrillePubliee& code, const std::string& texte) {
    application_.RepublierGrille(code, texte);
  });
  site_.ConstruireSite(dossier, noms_);
}

// Regenerates the given grids, then the pages of the folders they belong to. Failures are shown as
// messages rather than raised for the exception types caught here; others pass through to the
// caller.
void TModelePublicationHTML::Republier(const std::vector<TFichierPublie>& fichiers) {
  TContexteApplication* contexte = base_ != nullptr ? base_->Contexte() : nullptr;
  const std::string titre = TraduireOuCle("FicWebTitre");
  Republies.clear();
  // A set, so that a folder's pages are built once however many of its grids were regenerated.
  // Folders where no grid succeeded are not touched.
  std::set<std::int32_t> dossiers;
  // An older site is brought up to date first, even when the list is empty; if that raises one of
  // the errors caught below, no listed grid is processed.
  try {
    (void)site_.MettreAJourSiteAncien([this](std::int32_t k) { RepublierDossierGenre(k); });
    if (!fichiers.empty()) {
      TPatiencePublication patience(application_, "FicHtmlRegenerationEnCours", fichiers.size());
      try {
        for (const TFichierPublie& f : fichiers) {
          // The stop request is looked at between two grids, so the grid in progress is finished
          // first.
          if (patience.Interrompu()) break;
          // Period grids need a period known to the base. Such a grid without one is skipped, as
          // is a file with no genre, no name or no description text, but the progress still
          // advances.
          const bool sansPeriode = f.Code.Genre == PublicationEmploi && f.Periode == 0;
          const std::optional<std::string> texte =
              f.Code.Genre == 0 || sansPeriode || f.Nom.empty() ? std::nullopt
                                                                : site_.TexteDescription(f.Dossier, f.Nom + ".xml");
          if (texte) {
            try {
              application_.RepublierGrille(f.Code, *texte);
              // Recorded after the call returns, so a grid that raised an error appears neither in
              // Republies nor in the folders to rebuild.
              Republies.push_back(f.Nom);
              dossiers.insert(f.Dossier);
            } catch (const EErreurDescriptionPublication& e) {
              // This grid stays as it was; the others are republished.
              (void)AfficherMessageDonnees(contexte,
                                           Formater(TraduireOuCle("FicHtmlDescriptionIllisible"), {f.Nom + ".xml", e.what()}),
                                           GenreMessageInformation, BoutonsMessageOk, titre);
            }
          }
          patience.Avancer();
        }
      } catch (const EExceptionImpressionInterruption&) {
        // Stopped by the user: nothing to say.
      }
    }
  } catch (const EExceptionImpressionAnnoncee& e) {
    (void)AfficherMessageDonnees(contexte, e.what(), GenreMessageInformation, BoutonsMessageOk, titre);
  } catch (const EErreurFichierPublie& e) {
    (void)AfficherMessageDonnees(contexte, e.Chemin + " : " + e.what(), GenreMessageInformation, BoutonsMessageOk, titre);
  }
  // Kept apart from the block above so that it also runs after an interruption or a reported
  // error: grids already regenerated still get matching pages. A file error here ends the loop,
  // leaving the remaining folders unbuilt.
  try {
    for (std::int32_t k : dossiers) site_.ConstruireSite(k, noms_);
  } catch (const EErreurFichierPublie& e) {
    (void)AfficherMessageDonnees(contexte, e.Chemin + " : " + e.what(), GenreMessageInformation, BoutonsMessageOk, titre);
  }
}

void TModelePublicationHTML::GenererSelection() {
  std::vector<TFichierPublie> liste;
  // Selected files that are already up to date are left alone. Entries are copied because the
  // later reread replaces the lists that Ligne refers to.
  for (std::size_t l : LignesSelectionnees())
    if (Ligne(l).Modifie) liste.push_back(Ligne(l));
  Republier(liste);
  // The other folders are reread too, since Actualiser loads only the current one and the "update
  // all" button needs them all.
  LireTousLesDossiers();
  Actualiser();
}

void TModelePublicationHTML::MettreAJourTout() {
  std::vector<TFichierPublie> liste;
  for (std::int32_t k = 0; k < NombreDossiersGenre; ++k) {
    // Each folder is read again before choosing, so the decision rests on the present state of the
    // base and files rather than on the last display.
    LireDossier(k);
    for (const TFichierPublie& f : Fichiers[static_cast<std::size_t>(k)])
      if (f.Modifie) liste.push_back(f);
  }
  Republier(liste);
  LireTousLesDossiers();
  Actualiser();
}

void TModelePublicationHTML::SupprimerSelection() {
  const std::vector<std::size_t> lignes = LignesSelectionnees();
  if (lignes.empty()) return;
  TContexteApplication* contexte = base_ != nullptr ? base_->Contexte() : nullptr;
  const std::string titre = TraduireOuCle("FicWebTitre");
  const char* question = lignes.size() == 1 ? "FicWebSupprimerFichier" : "FicWebSupprimerFichiers";
  if (AfficherMessageDonnees(contexte, TraduireOuCle(question), pubwQuestion, pubwOuiNon, titre) != pubwOui) return;
  // Copied before anything changes, so the deletion does not depend on the displayed lines.
  std::vector<TFichierPublie> fichiers;
  for (std::size_t l : lignes) fichiers.push_back(Ligne(l));
  // The publication dates of the grids' weeks first, all or nothing: a refusal deletes nothing.
  std::vector<TRemiseDatesPublication> remises;
  for (const TFichierPublie& f : fichiers) {
    // Council files have no publication date reset here; they only take part in the deletion of
    // files.
    if (f.Code.Genre == PublicationConseils) continue;
    const std::uint8_t genre = TConvertisseurGenre::GenrePublicationDeGenreSite(f.Code.GenreSite);
    // A period may span several calendars, each with its own record, so one grid can add several
    // resets. Calendars without a record are skipped.
    for (std::uint32_t calendrier : CalendriersPublication(base_, f.Periode))
      if (const std::uint32_t p =
              ChercherPublication(base_, pubwGenreEnregistrement(f.Code.Genre), genre, f.Ressource, calendrier))
        remises.push_back({p, f.Code.Semaines});
  }
  TResultatParCode* refus = nullptr;
  const bool remises_ = RemettreDatesPublications(base_, remises, &refus);
  // The message is copied out before the refusal object is released on the next line.
  const std::string raison = refus != nullptr ? refus->Message() : std::string();
  Liberer(refus);
  if (!remises_) {
    (void)AfficherMessageDonnees(contexte, raison.empty() ? TraduireOuCle("WinGestionHtmlImpossible") : raison,
                                 GenreMessageInformation, BoutonsMessageOk, titre);
    // After a refusal the files are all still there; the list is reread and the selection cleared.
    Actualiser();
    return;
  }
  {
    // The inner block closes the waiting window before the pages are rebuilt. Interruption is not
    // tested in this loop: the dates have already been reset for the whole list, so stopping
    // halfway would leave files without matching dates.
    TPatiencePublication patience(application_, "FicHtmlSuppressionEnCours", fichiers.size());
    for (const TFichierPublie& f : fichiers) {
      site_.SupprimerGrillePubliee(f.Dossier, f.Nom + ".xml");
      patience.Avancer();
    }
  }
  try {
    // If the folder is now empty and has been removed, only the general index is rebuilt;
    // otherwise the folder's own pages are, so that they no longer offer the deleted grids.
    if (site_.SupprimerDossierGenreVide(Dossier)) site_.ConstruireIndex(noms_);
    else site_.ConstruireSite(Dossier, noms_);
  } catch (const EErreurFichierPublie& e) {
    (void)AfficherMessageDonnees(contexte, e.Chemin + " : " + e.what(), GenreMessageInformation, BoutonsMessageOk, titre);
  }
  LireTousLesDossiers();
  Actualiser();
}

void TModelePublicationHTML::Visualiser() {
  // Relies on the flag from the last refresh, so nothing opens for a folder whose list was empty
  // then.
  if (VisualiserActif) application_.OuvrirPage(site_.CheminPageGenre(Dossier));
}

void TModelePublicationHTML::ModifierRepertoire() { application_.ModifierPreferences(); }

}  // namespace brevanor
