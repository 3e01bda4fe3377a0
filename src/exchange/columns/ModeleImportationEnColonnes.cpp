/*
 * Turns a stream of delimited text, from a file or the clipboard, into a preview and then into one
 * transactional import run. The stream is read through a source; its columns are matched by name
 * with the fields of the chosen kind. Two correspondences are held: the kind's, which survives a
 * new reading, and the source's, which the preview edits and the run uses. InitSource fills the
 * second from the first, and EnregistrerCorrespondance copies it back. Options are read first,
 * since choosing a kind looks up its saved node in them, and the source is read once the dialog is
 * visible.
 */
#include "exchange/columns/ModeleImportationEnColonnes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/ChampsDomaine.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/CoursImportBase.h"
#include "exchange/columns/ImportsCours.h"
#include "exchange/columns/ImportsEleves.h"
#include "exchange/columns/ImportsRessources.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

// The targets of the dialog's runs: while a run is on, the messages the import shows (its
// closing report) are held, to be shown once the run is committed or dropped when it is
// rolled back.
class TCiblesImportDialogue final : public TCiblesImportBase {
 public:
  using TCiblesImportBase::TCiblesImportBase;
  void AfficherMessage(const std::string& texte) override {
    if (Retenir) {
      Retenus.push_back(texte);
    } else {
      TCiblesImportBase::AfficherMessage(texte);
    }
  }
  // Executer raises this just before the transaction and lowers it before the messages are shown.
  // The guard in Importer lowers it again, which covers a run left by an exception.
  bool Retenir = false;
  std::vector<std::string> Retenus;
};

namespace {

// This factory and the next share one signature so that both fit the single function pointer in
// TGenre. The kinds made here need no course targets, hence the ignored second parameter.
template <class T>
std::unique_ptr<TImportationEnColonnes> micRessource(ICiblesImport* cibles, TCoursImportBase*) {
  return std::make_unique<T>(cibles);
}
template <class T>
std::unique_ptr<TImportationEnColonnes> micCours(ICiblesImport* cibles, TCoursImportBase* cours) {
  return std::make_unique<T>(cibles, cours);
}

using TGenreMic = TModeleImportationEnColonnes::TGenre;
// The order here is the order of the indexes used by ChoisirGenre and TitresGenres, and the class
// name is also the key of the kind's node in the options bag. Indexes depend on the MEF switch:
// with MEF offered, TImportEnColonnesEleve is at 6; without it, at 5. Find a kind through
// IndiceGenre rather than by a fixed number, and note that renaming a string cuts it off from
// correspondences saved under the old one.
constexpr std::array micGenres{
    TGenreMic{"TImportEnColonnesMatiere", &micRessource<TImportEnColonnesMatiere>},
    TGenreMic{"TImportEnColonnesProfesseur", &micRessource<TImportEnColonnesProfesseur>},
    TGenreMic{"TImportEnColonnesClasse", &micRessource<TImportEnColonnesClasse>},
    TGenreMic{"TImportEnColonnesSalle", &micRessource<TImportEnColonnesSalle>},
    TGenreMic{"TImportEnColonnesCours", &micCours<TImportEnColonnesCours>},
    TGenreMic{"TImportEnColonnesMEF", &micRessource<TImportEnColonnesMEF>},
    TGenreMic{"TImportEnColonnesEleve", &micRessource<TImportEnColonnesEleve>},
    TGenreMic{"TImportEnColonnesPlanning", &micCours<TImportEnColonnesPlanning>},
};
constexpr const char* micMEF = "TImportEnColonnesMEF";

// The kind of the current display's genre.
const char* micClasseDuGenre(std::int32_t genre) {
  // Genre 8 can name a kind the constructor left out. IndiceGenre then answers -1 and ChoisirGenre
  // ends with no kind chosen, instead of falling back on the subjects.
  switch (genre) {
    case 2: return "TImportEnColonnesProfesseur";
    case 3: return "TImportEnColonnesClasse";
    case 4: return "TImportEnColonnesEleve";
    case 6: return "TImportEnColonnesSalle";
    case 7: return "TImportEnColonnesCours";
    case 8: return micMEF;
    default: return "TImportEnColonnesMatiere";
  }
}

// The source stops once more lines than its maximum were read: the preview's lines less one.
constexpr std::int32_t MaximumApercu = TModeleImportationEnColonnes::LignesApercu - 1;

// Only the two ends are trimmed. For a space, a tab, "A B", then CR LF, debut stops at 2 and fin
// at 5, so substr(2, 3) gives "A B". A text made only of blanks lets debut reach fin and gives an
// empty string.
std::string micSansBlancs(const std::string& texte) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && blanc(texte[debut])) ++debut;
  while (fin > debut && blanc(texte[fin - 1])) --fin;
  return texte.substr(debut, fin - debut);
}

// The report of refused lines: its message, then one line each.
std::string micTexteRapport(const ERapportErreurImportExport& rapport) {
  std::string texte = rapport.what();
  for (const std::string& l : rapport.Lignes) texte += "\r\n" + l;
  return texte;
}

}  // namespace

TModeleImportationEnColonnes::TModeleImportationEnColonnes(TNetBase* base, IApplicationImportationColonnes& application)
    : base_(base),
      application_(application),
      cibles_(std::make_unique<TCiblesImportDialogue>(base)),
      cours_(std::make_unique<TCoursImportBase>(base)) {
  // The lambda holds a reference to the application and asks it at the time of the call, so a
  // switch is not frozen here. The application must therefore outlive the targets.
  cibles_->DefinirSourceFonctionnalites(
      [&application = application_](std::string_view nom) { return application.FonctionnaliteActive(nom); });
  // The MEF switch, by contrast, is read once: the list of kinds stays fixed for the life of the
  // model. The comparison goes through string_view so that it bears on the text and not on the
  // pointers.
  const bool mef = application_.PrevisionServices();
  for (const TGenre& g : micGenres) {
    if (mef || std::string_view(g.Classe) != micMEF) genres_.push_back(g);
  }
}

// Defined here because the header only forward-declares several types held by unique_ptr, and
// their deletion needs the full definitions. The kind is freed in the body, hence before cibles_
// and cours_, whose raw pointers it was given and which go with the members afterwards.
TModeleImportationEnColonnes::~TModeleImportationEnColonnes() {
  // The source reads the stream; the kind's fields are named by the correspondences.
  source_.reset();
  flux_.reset();
  correspondanceSource_.reset();
  correspondanceImport_.reset();
  import_.reset();
}

TCiblesImportBase& TModeleImportationEnColonnes::Cibles() { return *cibles_; }

// Shows the text at once, even during a run. Messages raised by the import itself pass through
// cibles_, where they can be held.
void TModeleImportationEnColonnes::AfficherMessage(const std::string& texte) const {
  (void)AfficherMessageDonnees(base_ != nullptr ? base_->Contexte() : nullptr, texte);
}

// A throwaway instance of each kind is made just to ask its title, so a kind must accept null
// targets at construction and in Titre. The titles come in the order of genres_, so a position in
// this list is a valid argument for ChoisirGenre.
std::vector<std::string> TModeleImportationEnColonnes::TitresGenres() const {
  std::vector<std::string> titres;
  for (const TGenre& g : genres_) {
    std::string titre;
    g.Creer(nullptr, nullptr)->Titre(titre);
    titres.push_back(std::move(titre));
  }
  return titres;
}

int TModeleImportationEnColonnes::IndiceGenre(std::string_view classe) const {
  for (std::size_t i = 0; i < genres_.size(); ++i) {
    if (classe == genres_[i].Classe) return static_cast<int>(i);
  }
  return -1;
}

// ---- Opening ---------------------------------------------------------------------------

void TModeleImportationEnColonnes::LireOptions(TProprietes* options) {
  // The pointer is kept, not just read: ChoisirGenre, ParDefaut, the saving of correspondences and
  // Fermer go back to it, so the bag must live as long as they may be called. It is set before
  // ChoisirGenre below, which looks for the kind's node in it.
  options_ = options;
  Reglages.Lire(options);
  if (Reglages.CheminParDefaut.empty()) Reglages.CheminParDefaut = application_.DossierDonneesParDefaut();
  LibelleFichier = Reglages.CheminParDefaut;
  ChoisirGenre(IndiceGenre(micClasseDuGenre(application_.GenreAffichageCourant())));
}

// An empty clipboard returns before anything changes, so the current stream and source stay.
// Otherwise the old source goes first, because it reads through a raw pointer to the stream about
// to be replaced. The new stream is not parsed here: InitSource does that.
bool TModeleImportationEnColonnes::PrendrePressePapiers() {
  const std::string texte = micSansBlancs(application_.TextePressePapiers());
  if (texte.empty()) return false;
  source_.reset();
  // The clipboard's text is UTF-8: it goes to the reader behind the byte-order mark that says so.
  std::vector<std::uint8_t> octets{0xEF, 0xBB, 0xBF};
  octets.insert(octets.end(), texte.begin(), texte.end());
  flux_ = std::make_unique<platform::TFluxMemoire>(std::move(octets));
  return true;
}

bool TModeleImportationEnColonnes::ChoisirFichier() {
  std::string titre;
  if (import_ != nullptr) {
    import_->Titre(titre);
  } else {
    // With no kind chosen, the dialog title borrows the subjects' title from a temporary instance.
    TImportEnColonnesMatiere(nullptr).Titre(titre);
  }
  const std::string filtre = TexteTraduit("FicExportFichiersTexte") + "|" + TexteTraduit("FicExportTousLesFichiers");
  std::string fichier;
  if (!application_.ChoisirFichier(filtre, "TXT", Formater(TexteTraduit("FicImportFormatFichierImport"), {titre}),
                                   Reglages.CheminParDefaut, fichier)) {
    return false;
  }
  // The file is opened into a local first, so that a failure to open leaves the former stream,
  // source, label and folder as they were.
  std::unique_ptr<platform::TFlux> flux;
  try {
    flux = std::make_unique<platform::TFluxFichier>(
        fichier, platform::ModeFichier::Lecture | platform::ModeFichier::PartageRefusEcriture);
  } catch (const std::exception& e) {
    AfficherMessage(e.what());
    return false;
  }
  LibelleFichier = fichier;
  Reglages.CheminParDefaut = std::filesystem::path(fichier).parent_path().string();
  source_.reset();
  flux_ = std::move(flux);
  return true;
}

void TModeleImportationEnColonnes::Montrer() {
  Visible = true;
  InitSource(true);
}

// ---- Kinds -----------------------------------------------------------------------------

void TModeleImportationEnColonnes::ChoisirGenre(int indice) {
  // The preview and the source's columns let the former kind's fields go before it is freed.
  if (Visualisation != nullptr) Visualisation->Visualiser(nullptr, nullptr, nullptr);
  // These entries point to fields owned by the kind about to be freed. The column names are kept,
  // and InitSource gives them fields of the new kind.
  if (correspondanceSource_ != nullptr) {
    for (int i = 0; i < correspondanceSource_->NombreColonnes(); ++i)
      correspondanceSource_->Associer(correspondanceSource_->Colonne(i), nullptr);
  }
  correspondanceImport_.reset();
  import_.reset();
  // An index out of range, such as the -1 of IndiceGenre, is a valid way to choose nothing:
  // import_ stays null and indice_ goes to -1, so the two agree.
  if (indice < 0 || indice >= static_cast<int>(genres_.size())) {
    indice_ = -1;
    return;
  }
  const TGenre& genre = genres_[static_cast<std::size_t>(indice)];
  const TProprietes* noeud = nullptr;
  TypeValeurProp valeur;
  if (options_ != nullptr && options_->Trouver(genre.Classe, valeur) && valeur.Genre() == tvProprietes)
    noeud = valeur.Proprietes();
  import_ = genre.Creer(cibles_.get(), cours_.get());
  indice_ = indice;
  // Without a saved node the kind has to propose its own correspondence. If the source has not
  // been read yet, Proposer does nothing and leaves this flag up, and InitSource calls it again
  // once the columns are known.
  proposer_ = noeud == nullptr;
  if (noeud != nullptr) {
    import_->CorrespondanceDepuisProprietes(correspondanceImport_, noeud);
  } else {
    // An empty correspondence stands in until a proposal can be made.
    correspondanceImport_ = std::make_unique<TCorrespondanceImport>();
    Proposer();
  }
  const std::string classe = import_->ClasseVisualisation();
  // The preview is replaced only when the class differs from the last one asked for. The new
  // preview has not received the three objects yet; the InitSource below hands them over if the
  // dialog is visible, otherwise Montrer does.
  if (classe != classeVisualisation_) {
    classeVisualisation_ = classe;
    if (ChangerVisualisation) Visualisation = ChangerVisualisation(classe);
  }
  if (Visible) InitSource(true);
}

void TModeleImportationEnColonnes::Proposer() {
  // The kind's own proposal needs the source's columns: made once they are read.
  if (!proposer_ || import_ == nullptr || source_ == nullptr || source_->Colonnes.empty()) return;
  // Lowered so that the proposal is made once per choice of kind. A later reading, after a change
  // of separator for instance, reuses this correspondence by column name.
  proposer_ = false;
  correspondanceImport_ = std::make_unique<TCorrespondanceImport>();
  import_->CorrespondanceInitiale(*correspondanceImport_, *source_);
}

// ---- Settings --------------------------------------------------------------------------

void TModeleImportationEnColonnes::ChoisirSeparateur(char separateur) {
  // Another separator cuts the lines into other columns, so the source and its correspondence must
  // be rebuilt rather than adjusted.
  Reglages.Separateur = separateur;
  InitSource(true);
}

void TModeleImportationEnColonnes::ChoisirLignesIgnorees(std::int32_t lignes) {
  // Out-of-range values are brought to the nearest bound: 0 becomes 1 and 9 becomes 5. Skipping no
  // line at all is expressed by AvecEntete being false.
  Reglages.LignesIgnorees = std::clamp(lignes, 1, 5);
  InitSource(false);
}

void TModeleImportationEnColonnes::ChoisirAvecEntete(bool avecEntete) {
  Reglages.AvecEntete = avecEntete;
  InitSource(false);
}

void TModeleImportationEnColonnes::ChoisirToutVisualiser(bool tout) {
  ToutVisualiser = tout;
  InitSource(false);
}

void TModeleImportationEnColonnes::Parcourir() {
  (void)ChoisirFichier();
  // Runs even after a cancelled dialog; the stream kept is then simply read again.
  InitSource(true);
}

bool TModeleImportationEnColonnes::ChoisirSeparateurRessource(const std::string& texte) {
  if (texte.empty()) return true;
  if (!TOptionsImportationEnColonnes::SeparateurRessourceAdmis(texte)) {
    AfficherMessage(TOptionsImportationEnColonnes::MessageSeparateurInterdit());
    return false;
  }
  // At most the first two characters are kept. InitSource then copies the setting into the options
  // of the kind.
  Reglages.SeparateurRessource = platform::PremiersCaracteres(texte, 2);
  InitSource(true);
  return true;
}

void TModeleImportationEnColonnes::ParDefaut() {
  if (options_ == nullptr || indice_ < 0) return;
  // The node must be forgotten before the kind is chosen again: ChoisirGenre then finds none and
  // takes the proposal path. Without a bag or a kind the method returns above and changes nothing.
  TOptionsImportationEnColonnes::OublierCorrespondance(options_, genres_[static_cast<std::size_t>(indice_)].Classe);
  ChoisirGenre(indice_);
}

// ---- Preview ---------------------------------------------------------------------------

void TModeleImportationEnColonnes::InitSource(bool recreer) {
  // The number of skipped lines counts only with a header: a setting of 2 gives 2 with AvecEntete
  // and 0 without it, while the setting itself is kept.
  const std::int32_t ignorees = Reglages.AvecEntete ? Reglages.LignesIgnorees : 0;
  if (flux_ != nullptr) {
    if (!recreer && source_ != nullptr) {
      source_->LignesIgnorees = ignorees;
      if (correspondanceSource_ == nullptr && source_->NombreLignes() > ignorees) recreer = true;
    } else {
      recreer = true;
    }
    if (recreer) {
      // The former source is released before the next one is built, as both would work on the same
      // stream.
      source_.reset();
      try {
        source_ = std::make_unique<TSourceImportTxt>(flux_.get(), Reglages.Separateur, ignorees);
      } catch (const EExceptionImportExport& e) {
        // A stream above the bounds of a text file: said, and nothing to show.
        AfficherMessage(e.what());
        flux_.reset();
      }
    }
  }
  if (source_ != nullptr) {
    // -1 lifts the bound; otherwise the preview stops early even on a long file. Importer lifts it
    // for a run and puts this same value back.
    source_->MaximumLignes = ToutVisualiser ? -1 : MaximumApercu;
    if (recreer) {
      // A first line the source cannot read (too long, too many values) names no column: it
      // is said as a line of the run is, and nothing can be imported from it.
      erreurColonnes_.clear();
      try {
        source_->LireColonnes(correspondanceSource_);
      } catch (const EExceptionImportExport& e) {
        // Kept as well as shown, because Importer refuses the run with this text as long as the
        // columns have not been read again.
        erreurColonnes_ = e.what();
        AfficherMessage(erreurColonnes_);
        // With no columns left, Proposer below returns at once and the loop has nothing to match.
        source_->Colonnes.clear();
        correspondanceSource_.reset();
      }
      if (correspondanceSource_ == nullptr) correspondanceSource_ = std::make_unique<TCorrespondanceImport>();
      Proposer();
      // Fields are carried over by column name, not by position. If the kind's correspondence
      // knows "Nom" and the file has "Nom" and "Age", "Nom" gets its field back and "Age" gets
      // null, which means not imported.
      for (int i = 0; i < correspondanceSource_->NombreColonnes(); ++i) {
        const std::string& colonne = correspondanceSource_->Colonne(i);
        TChampImportExport* champ = correspondanceImport_ != nullptr ? correspondanceImport_->ChampDeColonne(colonne) : nullptr;
        correspondanceSource_->Associer(colonne, champ);
      }
    }
  }
  if (import_ != nullptr) {
    TypeValeurProp valeur;
    // Only a kind that already has this option receives the value; the others are left without it.
    if (import_->Options->Trouver("SEPARATEURRESSOURCE", valeur))
      import_->Options->Modifier("SEPARATEURRESSOURCE", ValeurPropChaine(Reglages.SeparateurRessource));
  }
  // The preview keeps these raw pointers until its next call, so replacing the source, its
  // correspondence or the kind has to end with a new call.
  if (Visualisation != nullptr)
    Visualisation->Visualiser(source_.get(), source_ != nullptr ? correspondanceSource_.get() : nullptr, import_.get());
}

// ---- Runs ------------------------------------------------------------------------------

void TModeleImportationEnColonnes::EnregistrerCorrespondance() {
  if (import_ == nullptr) return;
  auto nouvelle = std::make_unique<TCorrespondanceImport>();
  if (correspondanceSource_ != nullptr) {
    for (int i = 0; i < correspondanceSource_->NombreColonnes(); ++i) {
      if (TChampImportExport* champ = correspondanceSource_->Champ(i))
        nouvelle->Associer(correspondanceSource_->Colonne(i), champ);
    }
  }
  correspondanceImport_ = std::move(nouvelle);
  // indice_ is a valid index here: ChoisirGenre sets it together with import_, and a null import_
  // has already returned.
  TOptionsImportationEnColonnes::EnregistrerCorrespondance(options_, genres_[static_cast<std::size_t>(indice_)].Classe,
                                                           *correspondanceImport_);
}

TFinImportColonnes TModeleImportationEnColonnes::Importer() {
  if (import_ == nullptr) return TFinImportColonnes::Refuse;
  // In every case the columns given a field are the kind's correspondence from now on.
  struct TEnregistrement {
    TModeleImportationEnColonnes& m;
    // Declared before the run's guard, hence destroyed after it: the correspondence is saved on
    // refusals, on a normal end and on an exception alike.
    ~TEnregistrement() { m.EnregistrerCorrespondance(); }
  } enregistrement{*this};
  if (source_ == nullptr || correspondanceSource_ == nullptr) {
    AfficherMessage(TexteTraduit("FicImportAucunFichier"));
    return TFinImportColonnes::Refuse;
  }
  if (!erreurColonnes_.empty()) {
    AfficherMessage(erreurColonnes_);
    return TFinImportColonnes::Refuse;
  }
  // A mandatory field without column refuses the run before anything is read.
  try {
    import_->VerifierCorrespondance(*correspondanceSource_);
  } catch (const ERapportErreurImportExport& e) {
    AfficherMessage(micTexteRapport(e));
    return TFinImportColonnes::Refuse;
  }
  // Asked after the checks that need no access to the base, and before the gauge opens, so a
  // refusal here has nothing to undo.
  if (!application_.AutoriserModification()) {
    AfficherMessage(TexteTraduit("FicImportBaseEnConsultation"));
    return TFinImportColonnes::Refuse;
  }
  // The gauge follows the whole file; the preview's bound and the gauge come back after.
  IProgressionEchange* jauge = application_.OuvrirJauge();
  application_.SuspendreTachesAutomatiques(true);
  struct TFinRun {
    TModeleImportationEnColonnes& m;
    // Runs on each way out of the run and pairs the calls above: the suspension is counted, so a
    // missing resume would leave the automatic tasks stopped. It uses source_ without a test, so
    // nothing in the run may release the source.
    ~TFinRun() {
      m.source_->Progression = nullptr;
      m.source_->MaximumLignes = m.ToutVisualiser ? -1 : MaximumApercu;
      m.cibles_->Retenir = false;
      m.cibles_->Retenus.clear();
      m.application_.FermerJauge();
      m.application_.SuspendreTachesAutomatiques(false);
    }
  } fin{*this};
  source_->Progression = jauge;
  source_->MaximumLignes = -1;
  const TFinImportColonnes resultat = Executer();
  if (resultat == TFinImportColonnes::Importe) application_.ActualiserAffichages();
  return resultat;
}

// Tells three endings apart. Refused lines end the body normally and are reported after the
// commit: with 3 refused out of 100, the result is still Importe. A cancellation gives only the
// general message that nothing was imported. Another failure shows its own text first.
TFinImportColonnes TModeleImportationEnColonnes::Executer() {
  // Holds a copy of the report, since the caught exception no longer exists when the text is shown
  // after the commit.
  std::optional<ERapportErreurImportExport> rapport;
  std::string echec;
  bool valide = false;
  cibles_->Retenir = true;
  cibles_->Retenus.clear();
  try {
    // Refused lines are reported once the run is committed: they do not undo it.
    valide = cibles_->ExecuterEnTransaction([&] {
      try {
        (void)import_->Importer(*source_, *correspondanceSource_);
      } catch (const ERapportErreurCorrespondance&) {
        // Leaves the transaction body as an exception, whereas the handler below lets the body end
        // normally. This handler must stay first, so that the broader one does not take the
        // report.
        throw;
      } catch (const ERapportErreurImportExport& e) {
        rapport.emplace(e);
      }
    });
  } catch (const ZOKExceptionAnnulation&) {
    valide = false;
  } catch (const std::exception& e) {
    valide = false;
    echec = e.what();
  }
  cibles_->Retenir = false;
  if (!valide) {
    cibles_->Retenus.clear();
    if (!echec.empty()) AfficherMessage(echec);
    AfficherMessage(TexteTraduit("FicImportAucuneDonnee"));
    return TFinImportColonnes::Annule;
  }
  // The held messages are moved to a local list, then the member is cleared explicitly because a
  // moved-from vector has no guaranteed content. They are shown in order of arrival, before the
  // report of refused lines.
  const std::vector<std::string> retenus = std::move(cibles_->Retenus);
  cibles_->Retenus.clear();
  for (const std::string& m : retenus) AfficherMessage(m);
  if (rapport) AfficherMessage(micTexteRapport(*rapport));
  return TFinImportColonnes::Importe;
}

// Writes the general settings only; a kind's correspondence is saved at the end of Importer.
void TModeleImportationEnColonnes::Fermer() { Reglages.Ecrire(options_); }

}  // namespace brevanor
