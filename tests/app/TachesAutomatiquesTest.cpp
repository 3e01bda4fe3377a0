#include "app/application/TachesAutomatiques.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "OutilsApplication.h"
#include "platform/FichiersPartages.h"
#include "platform/Horloge.h"
#include "OutilsTaches.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;
using test::DateEtHeure;
using test::EcrireTout;
using test::LireTout;
using test::TBaseTachesEssai;
using test::TDossierEssai;
using test::THorlogeEssai;

// Dates are counted in days, with the time as a fraction, so a minute is 1/1440. Dividing a
// difference by it gives minutes: 0.0625 day is 90.
constexpr double uneMinute = 1.0 / 1440.0;

// Records what a publisher notifies.
class TEcouteur : public TObjetAbonne {
 public:
  // Keeps the text of an error and not the pointer, so the lists stay readable whatever becomes of
  // the object. An event without an error adds to Evenements alone, so the two lists need not have
  // matching positions.
  bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
    if (auto* e = dynamic_cast<TErreur*>(objet)) Erreurs.push_back(e->Message());
    Evenements.push_back(evenement);
    return true;
  }
  std::vector<std::string> Erreurs;
  std::vector<TypeEventId> Evenements;
};

// The file's last write at that many seconds after 1970-01-01 UTC.
void DaterFichier(const fs::path& chemin, long long secondes) {
  // The file clock's origin depends on the implementation, so the Unix time is converted through
  // the system clock.
  fs::last_write_time(chemin, fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(secondes))));
}

// The save task with its action over the stand-in base.
struct TSauvegardeEssai {
  // The base is passed on by address, so it must outlive this struct; the tests declare it first
  // for that reason.
  TSauvegardeEssai(TBaseTachesEssai& base, THorlogeEssai& horloge, bool clientServeur = false)
      : Tache(CreerPossede<TTacheSauvegardeZOK>(&base, clientServeur, false, horloge.Environnement())) {
    // Creating the action on the task is what attaches it. A task without one refuses to become
    // active, as the period test shows.
    Action = Creer<TSauvegardeBase>(Tache.get());
  }
  // Holds the task for its whole life, while Action below is a plain pointer that this struct does
  // not free.
  TPossede<TTacheSauvegardeZOK> Tache;
  TSauvegardeBase* Action;
};

TEST(TacheSauvegarde, LaPeriodeEtLaPremiereEcheanceSuiventLaDerniereSauvegarde) {
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 10, 30)};
  TBaseTachesEssai base;
  TSauvegardeEssai s(base, horloge);
  const double minuit = platform::EncoderDate(2027, 3, 5);
  // One set of parameters with the expected schedule; the clock stays at 10:30 throughout.
  struct Cas {
    const char* Nom;
    std::int32_t NombreParJour;
    double DerniereSauvegarde;
    double Periode;  // in minutes
    double Debut;
    bool Active;
  };
  const double infini = std::numeric_limits<double>::infinity();
  // Due times fall on multiples of the period counted from midnight. With 24 saves a day, 1440 /
  // 24 gives 60 minutes, and the first multiple after the 10:20 save is 11:00, not 11:20. With 48
  // the period is 30 minutes and the result 10:30. An unusable date is replaced by the current
  // 10:30, giving 11:00, whereas date 0 counts as no save and gives 01:00.
  const Cas cas[] = {
      {"defauts, derniere a 10:20", 24, DateEtHeure(2027, 3, 5, 10, 20), 60, minuit + 11 * 60 * uneMinute, true},
      {"48 par jour", 48, DateEtHeure(2027, 3, 5, 10, 20), 30, minuit + 10.5 * 60 * uneMinute, true},
      {"0 par jour: une heure", 0, DateEtHeure(2027, 3, 5, 10, 20), 60, minuit + 11 * 60 * uneMinute, true},
      {"jamais sauvegardee", 24, 0, 60, minuit + 60 * uneMinute, true},
      {"date infinie: maintenant", 24, infini, 60, minuit + 11 * 60 * uneMinute, true},
      {"date lointaine: maintenant", 24, 2.0e9, 60, minuit + 11 * 60 * uneMinute, true},
      {"2001 par jour: les defauts", 2001, DateEtHeure(2027, 3, 5, 10, 20), 60, minuit + 60 * uneMinute, false},
  };
  for (const Cas& c : cas) {
    // Starts from the defaults again for each case, but on the same task, so a schedule left over
    // from the case before would be noticed. The last case must even switch off a task that was
    // active.
    TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
    p.Active = 1;
    p.NombreParJour = c.NombreParJour;
    p.DateDerniereSauvegarde = c.DerniereSauvegarde;
    s.Tache->AppliquerParametres(p, false);
    EXPECT_NEAR(s.Tache->GetPeriode() / uneMinute, c.Periode, 1e-6) << c.Nom;
    // The tolerance is a thousandth of a minute, or 60 milliseconds.
    EXPECT_NEAR((s.Tache->GetDebut() - c.Debut) / uneMinute, 0, 1e-3) << c.Nom;
    EXPECT_EQ(s.Tache->GetActive(), c.Active) << c.Nom;
  }
  // Deactivated (consultation) or without its action, the task stays off.
  TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
  p.Active = 1;
  // Here the parameters ask for an active task, so only the second argument keeps it off.
  s.Tache->AppliquerParametres(p, true);
  EXPECT_FALSE(s.Tache->GetActive());
  // This task has no action attached, so the same parameters leave it inactive even outside
  // consultation.
  auto seule = CreerPossede<TTacheSauvegardeZOK>(&base, false, false, horloge.Environnement());
  seule->AppliquerParametres(p, false);
  EXPECT_FALSE(seule->GetActive());
  int heures = 0, minutes = 0;
  std::string texte;
  // 1440 / 16 gives 90 minutes, which the description splits into 1 hour and 30 minutes.
  p.NombreParJour = 16;  // 90 minutes
  s.Tache->AppliquerParametres(p, false);
  EXPECT_TRUE(TTacheSauvegardeZOK::DescriptionPeriode(*s.Tache, heures, minutes, texte));
  EXPECT_EQ(heures, 1);
  EXPECT_EQ(minutes, 30);
  EXPECT_EQ(texte, "1 heure30 minutes");
}

TEST(TacheSauvegarde, UneSauvegardeReussieEcritLeFichierEntierPuisEnregistreSaDate) {
  TDossierEssai dossier;
  // One second past 11:00, so the due time has clearly passed when the timer is fired.
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 11, 0) + uneMinute / 60};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  const fs::path tmp = dossier.Chemin / "Lycee.tmp", sem = dossier.Chemin / "Lycee_sem";
  unsigned modeVerrou = 0;
  bool verrouPresent = false;
  base.AvantContenu = [&] {
    struct stat st {};
    // lstat looks at the name itself, so a link would not be mistaken for the file it points to.
    verrouPresent = ::lstat(sem.c_str(), &st) == 0;
    // The mask drops the file type and keeps the permission bits. The structure starts at zero, so
    // a missing lock would give mode 0.
    modeVerrou = st.st_mode & 07777;
  };
  base.Sauvegarde.Active = 1;
  base.Sauvegarde.DateDerniereSauvegarde = DateEtHeure(2027, 3, 5, 10, 20);
  TSauvegardeEssai s(base, horloge);
  // Reads the parameters from the base, so they must have been set there before this call.
  s.Tache->AppliquerParametresBase(false);
  ASSERT_TRUE(s.Tache->GetActive());

  // The cast is unchecked and relies on the test clock's environment supplying manual timers. Top
  // fires the timer at once.
  static_cast<TMinuterieManuelle*>(s.Tache->Minuterie())->Top();  // due at 11:00
  EXPECT_EQ(LireTout(tmp), base.Contenu);
  EXPECT_TRUE(verrouPresent);
  // Readable and writable by its owner alone.
  EXPECT_EQ(modeVerrou, 0600u);
  EXPECT_FALSE(fs::exists(sem));
  EXPECT_EQ(base.OrdresSauvegarde, 1);
  // The date recorded is the moment of the save, 11:00:01, and not the 11:00 at which it was due.
  EXPECT_DOUBLE_EQ(base.Sauvegarde.DateDerniereSauvegarde, horloge.Maintenant);
  // The next multiple of 60 minutes after 11:00:01 is 12:00, so a completed save moves the
  // schedule on.
  EXPECT_NEAR((s.Tache->GetDebut() - DateEtHeure(2027, 3, 5, 12, 0)) / uneMinute, 0, 1e-3);

  // Consultation or another base current: nothing is written.
  fs::remove(tmp);
  base.Consultation = true;
  // A null result means no error, not that a file was written. The owner frees the error object if
  // there is one.
  EXPECT_EQ(TPossede<TErreur>(s.Action->Sauvegarder()), nullptr);
  base.Consultation = false;
  base.Principale = false;
  EXPECT_EQ(TPossede<TErreur>(s.Action->Sauvegarder()), nullptr);
  EXPECT_FALSE(fs::exists(tmp));
}

TEST(TacheSauvegarde, UnEchecGardeLAncienFichierNeDateRienEtEstPublie) {
  TDossierEssai dossier;
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 11, 1)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  const fs::path tmp = dossier.Chemin / "Lycee.tmp", sem = dossier.Chemin / "Lycee_sem";
  EcrireTout(tmp, "ancienne sauvegarde");
  // An arbitrary mark: a failed save that recorded its date would replace it.
  base.Sauvegarde.DateDerniereSauvegarde = 7;
  TSauvegardeEssai s(base, horloge);
  TEcouteur ecouteur;
  const TypeEventId evenements[] = {EvenementErreurTacheSauvegarde()};
  s.Tache->Editeur().Abonner(&ecouteur, evenements);

  base.EchecContenu = true;
  // The caller receives the error and must free it, while listeners are told of the same failure
  // separately.
  TPossede<TErreur> erreur(s.Action->Sauvegarder());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Message(), "Erreur TSauvegardeBase.Sauvegarder : Disque plein");
  // Exactly one notification, with the same text as the error returned.
  EXPECT_EQ(ecouteur.Erreurs, std::vector<std::string>{erreur->Message()});
  EXPECT_EQ(LireTout(tmp), "ancienne sauvegarde");
  // The lock is released on the failing path too; otherwise the next save would find it in its
  // way.
  EXPECT_FALSE(fs::exists(sem));
  EXPECT_EQ(base.OrdresSauvegarde, 0);
  EXPECT_EQ(base.Sauvegarde.DateDerniereSauvegarde, 7);

  // A lock held by another save: nothing written, the cause named, its file left alone.
  base.EchecContenu = false;
  // O_EXCL makes the creation fail if the name is already taken, so this also confirms that
  // nothing was left behind.
  const int autre = ::open(sem.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(autre, 0);
  // An flock lock belongs to the open file, not to the process, so it blocks the save even though
  // both run in the same program.
  ASSERT_EQ(::flock(autre, LOCK_EX), 0);
  erreur.reset(s.Action->Sauvegarder());
  ASSERT_NE(erreur, nullptr);
  // The cause reported is that the lock file already exists.
  EXPECT_EQ(erreur->Message(), "Erreur TSauvegardeBase.Sauvegarder : " + platform::TexteErreurSysteme(EEXIST));
  EXPECT_EQ(LireTout(tmp), "ancienne sauvegarde");
  EXPECT_TRUE(fs::exists(sem));
  // Once no process holds it, the lock file left by a killed save is made again.
  ::close(autre);
  // Closing the descriptor dropped the lock but left the file in place, so the name alone must not
  // stop a save.
  erreur.reset(s.Action->Sauvegarder());
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(LireTout(tmp), base.Contenu);
  EXPECT_FALSE(fs::exists(sem));
  // A lock name that is a link is never followed.
  const fs::path cible = dossier.Chemin / "cible";
  EcrireTout(cible, "intact");
  // The target exists, so opening the lock through the link would succeed and could alter the
  // target.
  fs::create_symlink(cible, sem);
  erreur.reset(s.Action->Sauvegarder());
  EXPECT_NE(erreur, nullptr);
  EXPECT_EQ(LireTout(cible), "intact");
  EXPECT_TRUE(fs::is_symlink(sem));
  // The listener was declared after the task and is destroyed before it, so it must be withdrawn
  // while both still exist.
  s.Tache->Editeur().Desabonner(&ecouteur);
}

TEST(TacheSauvegarde, LesCopiesNumeroteesTournentDe1ALaSuiteDuJour) {
  TDossierEssai dossier;
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 11, 1)};
  TBaseTachesEssai base;
  // The base and its copies are given different folders, so the parent path checked below shows
  // which one was used.
  base.Fichier = (dossier.Chemin / "base" / "Lycee.ZOK").string();
  base.Sauvegarde.NombreParJour = 3;
  EcrireTexteCourt(base.Sauvegarde.Dossier, (dossier.Chemin / "sauvegardes").string());
  // The third argument selects client-server mode, in which copies are numbered; the local save
  // above writes a single Lycee.tmp.
  TSauvegardeEssai s(base, horloge, true);
  s.Tache->AppliquerParametresBase(false);
  std::vector<std::string> noms;
  // Five saves, one more than the cycle: with 3 a day the numbers run from 1 to 4, then return to
  // 1.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(TPossede<TErreur>(s.Action->Sauvegarder()), nullptr);
    noms.push_back(fs::path(s.Action->GetFichierSauvegarde()).filename().string());
    EXPECT_EQ(fs::path(s.Action->GetFichierSauvegarde()).parent_path(), dossier.Chemin / "sauvegardes");
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV2.tmp", "Lycee_SAUV3.tmp", "Lycee_SAUV4.tmp",
                                            "Lycee_SAUV1.tmp"}));
  // The base stores the last number used, from which the next save continues.
  EXPECT_EQ(base.Sauvegarde.NumeroDerniereCopie, 1);
  // A failed save keeps the number it would have used.
  base.EchecContenu = true;
  EXPECT_NE(TPossede<TErreur>(s.Action->Sauvegarder()), nullptr);
  base.EchecContenu = false;
  EXPECT_EQ(TPossede<TErreur>(s.Action->Sauvegarder()), nullptr);
  // The last good copy was 1 and the failure did not advance the number, so this one is 2 and not
  // 3.
  EXPECT_EQ(fs::path(s.Action->GetFichierSauvegarde()).filename(), "Lycee_SAUV2.tmp");
}

TEST(TacheBackup, LaCopieRemplaceLAncienneEntiereEtNeSEcritJamaisSurLaBase) {
  TDossierEssai dossier;
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 11, 0)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.zok").string();  // any case of the extension
  auto tache = CreerPossede<TTacheBackup>(&base, 15, horloge.Environnement());
  // The copy keeps the base's name and puts a tilde before the extension, so it lies beside the
  // base without replacing it.
  const fs::path copie = dossier.Chemin / "Lycee.~zok";
  tache->SetActive(true);
  ASSERT_TRUE(tache->GetActive());
  // Counted from activation, 10:75 as it were being 11:15 here, and not aligned on midnight like
  // the saves.
  EXPECT_NEAR((tache->GetDebut() - horloge.Maintenant) / uneMinute, 15, 1e-6);
  horloge.Maintenant += 16 * uneMinute;
  static_cast<TMinuterieManuelle*>(tache->Minuterie())->Top();
  EXPECT_EQ(LireTout(copie), base.Contenu);
  EXPECT_EQ(tache->GetFichierCopie(), copie.string());

  // A failed copy leaves the former copy whole.
  base.EchecContenu = true;
  TPossede<TErreur> erreur(tache->Copier());
  EXPECT_NE(erreur, nullptr);
  // The text from the first copy must still be there in full, not an empty or partial file.
  EXPECT_EQ(LireTout(copie), base.Contenu);
  base.EchecContenu = false;

  // Suspended twice and resumed once, it waits; resumed more often, the count stays at 0.
  tache->Suspendre(true);
  tache->Suspendre(true);
  // Suspensions are counted: two minus one leaves 1, so the task still waits.
  tache->Suspendre(false);
  EXPECT_TRUE(tache->EstSuspendue());
  EXPECT_FALSE(tache->Autorisee());
  tache->Suspendre(false);
  tache->Suspendre(false);
  // If the count could fall to -1, the next suspension would only bring it back to 0 and the task
  // would go on running.
  EXPECT_EQ(tache->GetNombreSuspensions(), 0);
  // While a transaction is open on the base the copy waits for its end.
  base.Transaction = true;
  EXPECT_FALSE(tache->Autorisee());
  // New content makes a copy written during the transaction visible, since the file would then
  // equal it.
  base.Contenu = "essai en cours";
  horloge.Maintenant += 16 * uneMinute;
  static_cast<TMinuterieManuelle*>(tache->Minuterie())->Top();
  EXPECT_NE(LireTout(copie), base.Contenu);
  base.Transaction = false;
  EXPECT_TRUE(tache->Autorisee());

  // Deactivation deletes the copy; a base opened from its own copy gets none.
  tache->SetActive(false);
  EXPECT_FALSE(fs::exists(copie));
  // The base now bears the copy's own name, so copying would write over the file that is open.
  base.Fichier = copie.string();
  erreur.reset(tache->Copier());
  EXPECT_EQ(erreur, nullptr);
  EXPECT_FALSE(fs::exists(copie));
  // A base of another format does not activate the task.
  base.Fichier = (dossier.Chemin / "Lycee.txt").string();
  // Activation is a request: the extension is checked and the task quietly stays off.
  tache->SetActive(true);
  EXPECT_FALSE(tache->GetActive());
}

TEST(TacheBackup, LaRecuperationNEstProposeeQuePourUneCopiePlusRecente) {
  TDossierEssai dossier;
  const fs::path base = dossier.Chemin / "Lycee.ZOK", copie = dossier.Chemin / "Lycee.~zok";
  EcrireTout(base, "base");
  double dateBase = 0, dateCopie = 0;
  std::string nomCopie;
  EXPECT_FALSE(TTacheBackup::ProposerRecuperation(true, base.string(), dateBase, dateCopie, nomCopie));  // no copy
  // The expected name is filled in even when no copy exists and the answer is no.
  EXPECT_EQ(nomCopie, copie.string());
  EcrireTout(copie, "copie");
  const long long jour = 1804233600;  // 2027-03-05 10:00 UTC
  struct Cas {
    const char* Nom;
    bool AvecTache;
    long long DateCopie;
    bool Propose;
  };
  // The copy must be strictly newer than the base, so equal dates propose nothing. The last case
  // has a newer copy and is refused only because there is no backup task.
  const Cas cas[] = {
      {"copie plus recente", true, jour + 3600, true},
      {"meme date", true, jour, false},
      {"copie plus ancienne", true, jour - 3600, false},
      {"sans tache de copie", false, jour + 3600, false},
  };
  for (const Cas& c : cas) {
    // Both files are dated again for each case, since EcrireTout left them with the current time.
    DaterFichier(base, jour);
    DaterFichier(copie, c.DateCopie);
    EXPECT_EQ(TTacheBackup::ProposerRecuperation(c.AvecTache, base.string(), dateBase, dateCopie, nomCopie), c.Propose)
        << c.Nom;
  }
  // Uses the dates left by the last case, in which the copy is an hour newer; with a task the
  // answer becomes yes.
  EXPECT_TRUE(TTacheBackup::ProposerRecuperation(true, base.string(), dateBase, dateCopie, nomCopie));
  EXPECT_DOUBLE_EQ(dateBase, platform::DateHeureDepuisUnix(jour, 0));
  EXPECT_DOUBLE_EQ(dateCopie, platform::DateHeureDepuisUnix(jour + 3600, 0));
  // A base with another extension is refused before the dates could matter.
  EXPECT_FALSE(TTacheBackup::ProposerRecuperation(true, (dossier.Chemin / "Lycee.txt").string(), dateBase, dateCopie,
                                                  nomCopie));
}

TEST(TacheArchivage, LeNomDUneArchivePorteLaBaseLaDateEtLHeure) {
  std::string nom;
  // The pattern is base name, day, month, year, then hour and minute: 5 March 2027 at 08:07 gives
  // 05032027_08h07.
  ASSERT_TRUE(TArchivageBase::NomArchive("/ecole/Lycee.ZOK", DateEtHeure(2027, 3, 5, 8, 7), nom));
  EXPECT_EQ(nom, "Lycee_05032027_08h07.arch");
  EXPECT_FALSE(TArchivageBase::NomArchive("/ecole/Lycee.txt", DateEtHeure(2027, 3, 5, 8, 7), nom));
  struct Cas {
    const char* Nom;
    bool Archive;
    const char* Base;
  };
  // The date is read from the end of the name, so a base name may itself contain underscores, as
  // Mon_Lycee does. 31022027 has the right shape and is refused only because February has no 31st.
  const Cas cas[] = {
      {"Lycee_05032027_08h07.arch", true, "Lycee"},
      {"Mon_Lycee_05032027_08h07.ARCH", true, "Mon_Lycee"},
      {"Lycee_35032027_08h07.arch", false, ""},  // the mask refuses the day
      {"Lycee_31022027_08h07.arch", false, ""},  // no such date
      {"Lycee_05032027_24h07.arch", false, ""},
      {"_05032027_08h0.arch", false, ""},        // fewer than 16 characters
      {"Lycee_05032027_08h07.zok", false, ""},
  };
  for (const Cas& c : cas) {
    // Fresh for each case, so a refused name must leave it empty.
    std::string base;
    double date = 0;
    EXPECT_EQ(TArchivageBase::AnalyserNomArchive(c.Nom, base, date), c.Archive) << c.Nom;
    EXPECT_EQ(base, c.Base) << c.Nom;
  }
  std::string base;
  double date = 0;
  ASSERT_TRUE(TArchivageBase::AnalyserNomArchive("Lycee_05032027_08h07.arch", base, date));
  EXPECT_NEAR(date, DateEtHeure(2027, 3, 5, 8, 7), 1e-9);
  // Before the dates' origin (30 December 1899) a name read gives back its own day and time.
  for (const char* ancien : {"Lycee_29121899_08h07.arch", "Lycee_01011850_23h59.arch", "Lycee_30121899_00h00.arch",
                             "Lycee_01011000_12h00.arch"}) {
    // Day numbers before the origin are negative, where the time of day is easily added on the
    // wrong side. Going from name to date and back shows such a mistake without fixing the number
    // itself.
    std::string refait;
    ASSERT_TRUE(TArchivageBase::AnalyserNomArchive(ancien, base, date)) << ancien;
    // The extension is put back because NomArchive refuses a file that does not have a base's
    // extension.
    ASSERT_TRUE(TArchivageBase::NomArchive(base + ".ZOK", date, refait)) << ancien;
    EXPECT_EQ(refait, ancien);
  }
}

// The archive task with its action over the stand-in base, archiving into a folder.
struct TArchivageEssai {
  TArchivageEssai(TBaseTachesEssai& base, THorlogeEssai& horloge)
      : Tache(CreerPossede<TTacheArchivageZOK>(&base, false, false, horloge.Environnement())) {
    // Attached to the task as in the save helper; the owned task is what this struct keeps alive.
    Action = Creer<TArchivageBase>(Tache.get());
  }
  TPossede<TTacheArchivageZOK> Tache;
  TArchivageBase* Action;
};

TEST(TacheArchivage, SeulesLesPlusRecentesArchivesDeLaBaseRestent) {
  TDossierEssai dossier;
  const fs::path archives = dossier.Chemin / "archives";
  // Made here because the test puts archives in it before the task writes its own.
  fs::create_directories(archives);
  THorlogeEssai horloge{DateEtHeure(2027, 3, 20, 8, 7)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  base.Archivage.Active = 1;
  EcrireTexteCourt(base.Archivage.Dossier, archives.string());
  TArchivageEssai a(base, horloge);
  a.Tache->AppliquerParametresBase(false);
  // 15 archives of the base (1 to 15 March), others that are no archive of it, and a link
  // named as the oldest archive of all.
  std::vector<std::string> noms;
  for (int jour = 1; jour <= 15; ++jour) {
    std::string nom;
    ASSERT_TRUE(TArchivageBase::NomArchive("Lycee.ZOK", DateEtHeure(2027, 3, jour, 9, 0), nom));
    EcrireTout(archives / nom, "archive");
    noms.push_back(nom);
  }
  // An archive of another base, a name without a date and another kind of file. The first is older
  // than the regular archives of this base, so pruning by age alone would take it.
  const std::vector<std::string> autres = {"College_01012027_08h00.arch", "Lycee_notes.arch", "Lycee.txt"};
  for (const auto& n : autres) EcrireTout(archives / n, "autre");
  const fs::path cible = dossier.Chemin / "precieux";
  EcrireTout(cible, "ne pas toucher");
  // Dated 2020, the link would be the first to go if links were counted among the archives.
  fs::create_symlink(cible, archives / "Lycee_01012020_08h00.arch");

  // A failed write prunes nothing.
  base.EchecContenu = true;
  // Pruning must follow a successful write; otherwise repeated failures would wear away the good
  // archives.
  EXPECT_FALSE(a.Action->Archiver(false));
  base.EchecContenu = false;
  for (const auto& n : noms) EXPECT_TRUE(fs::exists(archives / n)) << n;

  ASSERT_TRUE(a.Action->Archiver(false));
  EXPECT_EQ(a.Action->GetFichierArchive(), (archives / "Lycee_20032027_08h07.arch").string());
  EXPECT_EQ(LireTout(a.Action->GetFichierArchive()), base.Contenu);
  // The new archive makes sixteen, and removing the one of 1 March brings them back to fifteen.
  EXPECT_FALSE(fs::exists(archives / noms.front()));  // the oldest only
  for (std::size_t i = 1; i < noms.size(); ++i) EXPECT_TRUE(fs::exists(archives / noms[i])) << noms[i];
  for (const auto& n : autres) EXPECT_TRUE(fs::exists(archives / n)) << n;
  // Asks about the link itself, since exists would follow it and answer for its target.
  EXPECT_TRUE(fs::is_symlink(archives / "Lycee_01012020_08h00.arch"));
  EXPECT_EQ(LireTout(cible), "ne pas toucher");
  // Even the failed attempt above put no message on the base, as both calls passed false.
  EXPECT_TRUE(base.Messages.empty());
}

TEST(TacheArchivage, LesMomentsEtLHeureQuotidienneDecidentDesArchives) {
  TDossierEssai dossier;
  // Left uncreated on purpose: the opening archive has to ask before making it.
  const fs::path archives = dossier.Chemin / "archives";
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 14, 0)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  base.Archivage.Active = 1;
  EcrireTexteCourt(base.Archivage.Dossier, archives.string());
  TArchivageEssai a(base, horloge);
  struct Cas {
    const char* Nom;
    std::uint32_t Heure;
    std::int32_t Conserve;
    double Debut;
  };
  const double demain = platform::EncoderDate(2027, 3, 6);
  // The hour is in minutes from midnight, so 930 is 15:30, still ahead at 14:00, while 780 is
  // 13:00 and moves to the next day. 1440 is the coming midnight. A value out of range discards
  // the whole block: with 0 archives kept, even the valid 900 gives way to the default 780.
  const Cas cas[] = {
      {"1440: minuit suivant", 1440, 15, demain},
      {"15:30 aujourd'hui", 930, 15, platform::EncoderDate(2027, 3, 5) + 930 * uneMinute},
      {"13:00 passe: demain", 780, 15, demain + 780 * uneMinute},
      {"1441: les defauts", 1441, 15, demain + 780 * uneMinute},
      {"0 conservee: les defauts", 900, 0, demain + 780 * uneMinute},
  };
  for (const Cas& c : cas) {
    // Starts from the base's parameters, which are active and carry the folder, so only the hour
    // and the number kept vary.
    TypeParametresArchivage p = base.Archivage;
    p.HeureQuotidienne = c.Heure;
    p.NombreConserve = c.Conserve;
    a.Tache->AppliquerParametres(p, false);
    EXPECT_NEAR((a.Tache->GetDebut() - c.Debut) / uneMinute, 0, 1e-3) << c.Nom;
  }

  // At the first opening of the day: one archive, the folder made after the question.
  TypeParametresArchivage p = base.Archivage;
  // Replaces the daily moment, so the timer stays off and only the call at opening can archive.
  p.Moments = MA_PremiereOuvertureDuJour;
  a.Tache->AppliquerParametres(p, false);
  EXPECT_FALSE(a.Tache->GetActive());  // no daily archive
  // The user declines: the question is asked once and the folder is not made.
  base.Reponse = false;
  a.Action->ArchiverALOuverture();
  EXPECT_EQ(base.Questions.size(), 1u);
  EXPECT_FALSE(fs::exists(archives));
  base.Reponse = true;
  a.Action->ArchiverALOuverture();
  // Moves the clock to 14:05, so a second archive would have a name of its own and raise the count
  // instead of replacing the first.
  horloge.Maintenant += 5 * uneMinute;
  a.Action->ArchiverALOuverture();  // the second opening of the day
  EXPECT_EQ(std::distance(fs::directory_iterator(archives), fs::directory_iterator()), 1);
  // This moment archives at each opening. The one of 14:00 is there already, and the new one,
  // named 14h05, makes two.
  p.Moments = MA_Ouverture;
  a.Tache->AppliquerParametres(p, false);
  a.Action->ArchiverALOuverture();
  EXPECT_EQ(std::distance(fs::directory_iterator(archives), fs::directory_iterator()), 2);
  // Read-only access writes no archive.
  base.Consultation = true;
  horloge.Maintenant += 5 * uneMinute;
  EXPECT_FALSE(a.Action->Archiver(false));
}

TEST(TachesAutomatiques, LApplicationLesRegleSurLaBaseChargee) {
  TDossierEssai dossier;
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 14, 0)};
  TBaseTachesEssai base;
  base.Fichier = (dossier.Chemin / "Lycee.ZOK").string();
  base.Sauvegarde.Active = 1;
  base.Archivage.Active = 1;
  // The moments are bits that combine: the daily one keeps the timer active, the other writes an
  // archive when the parameters are applied.
  base.Archivage.Moments = MA_Quotidien | MA_Ouverture;
  EcrireTexteCourt(base.Archivage.Dossier, (dossier.Chemin / "archives").string());
  TTachesAutomatiquesZOK taches(&base, horloge.Environnement());

  // Consultation overrides the active flags in the base and also holds back the archive at
  // opening.
  taches.AppliquerParametres(true);  // consultation
  EXPECT_FALSE(taches.Backup().GetActive());
  EXPECT_FALSE(taches.Sauvegarde().GetActive());
  EXPECT_FALSE(taches.Archivage().GetActive());
  EXPECT_FALSE(fs::exists(dossier.Chemin / "archives"));

  taches.AppliquerParametres(false);
  EXPECT_TRUE(taches.Backup().GetActive());
  EXPECT_TRUE(taches.Sauvegarde().GetActive());
  EXPECT_TRUE(taches.Archivage().GetActive());
  // Written during AppliquerParametres itself, without a timer being fired.
  EXPECT_TRUE(fs::exists(dossier.Chemin / "archives" / "Lycee_05032027_14h00.arch"));  // at opening

  // Suspended around a long operation, a due save waits and runs once resumed.
  taches.Suspendre(true);
  horloge.Maintenant = DateEtHeure(2027, 3, 5, 15, 1);
  static_cast<TMinuterieManuelle*>(taches.Sauvegarde().Minuterie())->Top();
  EXPECT_FALSE(fs::exists(dossier.Chemin / "Lycee.tmp"));
  // The due save is not lost: the task arms its retry timer in its place.
  EXPECT_TRUE(taches.Sauvegarde().MinuterieReessai()->EstActive());
  // Runs the waiting save although the suspension is still in force, as the check on EstSuspendue
  // below confirms.
  taches.ExecuterEnAttente();
  EXPECT_TRUE(fs::exists(dossier.Chemin / "Lycee.tmp"));
  EXPECT_TRUE(taches.Sauvegarde().EstSuspendue());
  // Balances the single suspension above, since these are counted.
  taches.Suspendre(false);
  taches.Desactiver();
  EXPECT_FALSE(taches.Backup().GetActive() || taches.Sauvegarde().GetActive() || taches.Archivage().GetActive());
}

TEST(TachesAutomatiques, LeBlocDUnOrdreDeReglagesVaALaTacheQuiLitCetteCopie) {
  THorlogeEssai horloge{DateEtHeure(2027, 3, 5, 10, 30)};
  TBaseTachesEssai base;
  TTachesAutomatiquesZOK taches(&base, horloge.Environnement());
  TypeParametresSauvegarde p = TTacheSauvegardeZOK::ParametresParDefaut();
  p.Active = 1;
  p.NombreParJour = 48;
  // An order carries the parameters as raw bytes. The view does not own them, so the structure
  // must live until the calls are done.
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&p);
  taches.AppliquerParametresOrdre(GenreParametresTache::Sauvegarde, std::span(octets, sizeof p), true);
  EXPECT_FALSE(taches.Sauvegarde().GetActive());  // the client-server copy: not this task's
  // A block one byte short is ignored whole, and the task keeps its former state.
  taches.AppliquerParametresOrdre(GenreParametresTache::Sauvegarde, std::span(octets, sizeof p - 1), false);
  EXPECT_FALSE(taches.Sauvegarde().GetActive());
  taches.AppliquerParametresOrdre(GenreParametresTache::Sauvegarde, std::span(octets, sizeof p), false);
  EXPECT_TRUE(taches.Sauvegarde().GetActive());
  // 1440 / 48 gives 30 minutes, which shows that the block's content was applied and not only its
  // active flag.
  EXPECT_NEAR(taches.Sauvegarde().GetPeriode() / uneMinute, 30, 1e-6);

  TypeParametresArchivage a = TTacheArchivageZOK::ParametresParDefaut();
  a.Active = 1;
  // 930 minutes is 15:30, still ahead of the clock's 10:30, so the first archive is due the same
  // day.
  a.HeureQuotidienne = 930;
  taches.AppliquerParametresOrdre(GenreParametresTache::Archivage,
                                  std::span(reinterpret_cast<const std::uint8_t*>(&a), sizeof a), false);
  EXPECT_TRUE(taches.Archivage().GetActive());
  EXPECT_NEAR((taches.Archivage().GetDebut() - DateEtHeure(2027, 3, 5, 15, 30)) / uneMinute, 0, 1e-3);
}

TEST(TachesAutomatiques, UnDisqueAmovibleSeLitDansLaTableDesMontagesEtLeDrapeauDuPeripherique) {
  TDossierEssai dossier;
  // Lines in the layout of Linux's mountinfo: the third field is the device and the fifth the
  // mount point, where a space is written as the octal escape \040.
  const std::string table =
      "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "40 22 8:17 / /media/cle\\040usb rw - vfat /dev/sdb1 rw\n"
      "41 22 0:50 / /media/cle\\040usb/interne rw - tmpfs tmpfs rw\n";
  EXPECT_EQ(PeripheriqueDuChemin(table, "/home/prof/Lycee"), "8:1");
  EXPECT_EQ(PeripheriqueDuChemin(table, "/media/cle usb/bases"), "8:17");
  // Three mount points contain this path, and the deepest one decides.
  EXPECT_EQ(PeripheriqueDuChemin(table, "/media/cle usb/interne/x"), "0:50");
  // Shares its first characters with the mounted folder but is another name: the match must stop
  // at a path separator, which leaves only the root.
  EXPECT_EQ(PeripheriqueDuChemin(table, "/media/cle usbis"), "8:1");

  // The device tree: the partition 8:17 of the removable disk sdb, the fixed disk 8:1.
  const fs::path sys = dossier.Chemin / "sys";
  fs::create_directories(sys / "devices" / "sdb" / "sdb1");
  fs::create_directories(sys / "devices" / "sda" / "sda1");
  // The flag belongs to the whole disk, not to the partition, so the lookup has to climb from sdb1
  // to its parent folder.
  EcrireTout(sys / "devices" / "sdb" / "removable", "1\n");
  EcrireTout(sys / "devices" / "sda" / "removable", "0\n");
  fs::create_directories(sys / "dev" / "block");
  // As in the real tree, a device number leads through a link to the partition's folder.
  fs::create_directory_symlink(sys / "devices" / "sdb" / "sdb1", sys / "dev" / "block" / "8:17");
  fs::create_directory_symlink(sys / "devices" / "sda" / "sda1", sys / "dev" / "block" / "8:1");
  EcrireTout(dossier.Chemin / "mountinfo", table);
  const std::string montages = (dossier.Chemin / "mountinfo").string();
  EXPECT_TRUE(EstSurDisqueAmovible("/media/cle usb/bases", montages, sys.string()));
  EXPECT_FALSE(EstSurDisqueAmovible("/home/prof", montages, sys.string()));
  // The device 0:50 has no entry in the tree, and an unknown device counts as not removable.
  EXPECT_FALSE(EstSurDisqueAmovible("/media/cle usb/interne", montages, sys.string()));  // no such device
}

}  // namespace
}  // namespace brevanor
