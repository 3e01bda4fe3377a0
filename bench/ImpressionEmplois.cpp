// Every teacher's year timetable of a large school (150 teachers, 60 classes, 1,500 courses
// placed by the automatic placement, three periods) printed to PDF into a memory buffer, timed
// in phases: the grid source's preparation, the pagination into recorded pages, the replay of
// the pages on a QPdfWriter; beside the same run drawn directly on a QPdfWriter without
// recording. The school is built once through the product's orders.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BasesBanc.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Periodes.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {
namespace {

using Horloge = std::chrono::steady_clock;
double secondesDepuis(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The school, built once for the run.
struct TEcoleBanc {
  // Any failed step leaves its message in erreur and returns at once, so the later steps never run
  // on a half-built school; the benchmark reads erreur before using anything else.
  TEcoleBanc() {
    // The process number in the name keeps two runs at the same time from sharing one base file.
    fichier = std::filesystem::temp_directory_path() / ("brevanor-banc-impression-" + std::to_string(::getpid()) + ".ZOK");
    base = essai::OuvrirBaseProduitEssai(contexte, fichier);
    essai::TDescriptionEcole d;
    d.NombreCours = 1500, d.Professeurs = 150, d.Classes = 60, d.Groupes = 20, d.Salles = 120;
    std::string e;
    // The null test comes first, so GetNumero is never called on a missing base; in that case e is
    // still empty and the message ends after the colon.
    if (base == nullptr || InstallerMoteurBase(contexte, base->GetNumero(), &e) == nullptr) {
      erreur = "engine not installed: " + e;
      return;
    }
    if (!essai::ConstruireEcoleParOrdres(base, d, ecole)) {
      erreur = "school not built: " + ecole.Erreur;
      return;
    }
    // Three periods of twelve weeks that follow on without overlap: t = 0 gives weeks 1 to 12, t =
    // 1 gives 13 to 24, t = 2 gives 25 to 36.
    for (std::int32_t t = 0; t < 3; ++t)
      CreerPeriode(base, "Trimestre " + std::to_string(t + 1), TypeDomaineHebdomadaire::Intervalle(1 + 12 * t, 12 + 12 * t));
    ExtraireTousLesCours(contexte, base->GetNumero());
    LancerPlacementAutomatique(contexte, base->GetNumero(), nullptr, 0);
    for (std::uint32_t c : ecole.Cours) {
      TypeCours lu;
      // Adds 1 for a course that was read and whose state lies in 1 to 3; a failed read stops the
      // test before lu.Etat is looked at.
      places += TCours::Lire(base, c, lu) && lu.Etat >= 1 && lu.Etat <= 3;
    }
  }
  // Runs after a failed construction too, hence the null test; the file is removed in either case.
  ~TEcoleBanc() {
    if (base != nullptr) LibererMoteurBase(contexte, base->GetNumero());
    banc::SupprimerBaseBanc(fichier);
  }
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  std::filesystem::path fichier;
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::string erreur;
  std::uint32_t places = 0;
};

// Made at the first use, freed before the program's modules stop.
std::unique_ptr<TEcoleBanc> ecoleBanc;
// A school that failed to build is kept like a good one: later calls return the same object with
// its erreur set and do not try again.
TEcoleBanc& Ecole() {
  if (!ecoleBanc) ecoleBanc = std::make_unique<TEcoleBanc>();
  return *ecoleBanc;
}

// A page drawn at once on the PDF painter, nothing kept.
class TPageDirecte : public TPageEnregistree {
 public:
  TPageDirecte(const IMesureTexte& m, std::int32_t l, std::int32_t h, QPainter& p) : TPageEnregistree(m, l, h), p_(p) {
    p_.setRenderHint(QPainter::Antialiasing, false);
  }
  // Stylo is read at the moment of the call, so a pen changed afterwards affects only the
  // following lines.
  void Ligne(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    RejouerOperation(p_, {.Genre = TOperationImp::Ligne, .Rect = {x1, y1, x2, y2}, .Stylo = Stylo});
  }
  void Remplir(const TRect& r) override {
    RejouerOperation(p_, {.Genre = TOperationImp::Remplir, .Rect = r, .Couleur = Pinceau.Couleur});
  }
  void Texte(std::int32_t x, std::int32_t y, std::string_view t, const TRect* d) override {
    // Text has only an anchor point, so the rectangle repeats it as both corners. A null d leaves
    // the operation without clipping.
    TOperationImp o{.Genre = TOperationImp::Texte, .Rect = {x, y, x, y}, .Chaine = std::string(t), .Police = Police};
    if (d != nullptr) o.Decoupe = true, o.Clip = *d;
    RejouerOperation(p_, o);
  }
  void Pixels(const TRect& r, std::int32_t l, std::int32_t h, const TypeTableauPixels& px) override {
    // Refuses an empty image or a pixel count that does not match its dimensions. Each side is
    // widened before the product: 70,000 x 70,000 would overflow 32 bits.
    if (l <= 0 || h <= 0 || px.size() != static_cast<std::size_t>(l) * static_cast<std::size_t>(h)) return;
    RejouerOperation(p_, {.Genre = TOperationImp::Pixels, .Rect = r, .LargeurPixels = l, .HauteurPixels = h,
                          .Image = std::make_shared<const TypeTableauPixels>(px)});
  }
  // Acts on the painter immediately, since there is no recorded list in which to note the end of
  // the clipping.
  void SupprimerDecoupage() override { p_.setClipping(false); }

 private:
  QPainter& p_;
};

// The screen target whose pages go straight to the PDF painter.
class TCibleDirecte : public TCibleRapportEcran {
 public:
  // The device description is the same as the recorded run's, so both runs lay out their pages for
  // the same 300 dpi target.
  TCibleDirecte(TRapport* r, QPainter& p, QPdfWriter& w) : TCibleRapportEcran(r, TPeripheriqueEcranImp{true, 300, 300}), p_(p), w_(w) {}
  TPossede<TPageEnregistree> CreerPage() override {
    // The writer already has its first page once the painter has begun, so a new one is asked for
    // only from the second call on. All pages share one painter: drawing on an earlier page object
    // after this would land on the current page.
    if (pages_++ > 0) w_.newPage();
    const TTailleImp t = GetZoneImprimable();
    return CreerPossede<TPageDirecte>(mesure_, t.Largeur, t.Hauteur, p_);
  }

 private:
  QPainter& p_;
  QPdfWriter& w_;
  TMesureTexteQt mesure_;
  std::int32_t pages_ = 0;
};

// A PDF of A4 pages at 300 dpi written into memory.
struct TPdfEnMemoire {
  TPdfEnMemoire() {
    // Resolution and page size are set before the painter begins, because beginning opens the
    // first page with the settings then in force.
    Writer.setResolution(300);
    Writer.setPageSize(QPageSize(QPageSize::A4));
    Painter.begin(&Writer);
  }
  // Its size in bytes once finished.
  std::int64_t Terminer() {
    // Ending the painter makes the writer emit the closing parts of the PDF; a size read earlier
    // would be too small.
    Painter.end();
    return Tampon.size();
  }
  QBuffer Tampon;
  // Declared between the buffer and the writer so that the buffer is open when the writer receives
  // it. Destruction goes the other way: painter, writer, then buffer.
  bool Ouvert = Tampon.open(QIODevice::WriteOnly);
  QPdfWriter Writer{&Tampon};
  QPainter Painter;
};

// The printable of every teacher's year timetable on the report.
TImprimableEmploi* ImprimableProfesseurs(TRapport& rapport, TEcoleBanc& e) {
  auto source = CreerPossede<TRessourcesGrilles>(e.base, ProfesseurImp);
  TTableRessourcesImp t;
  for (std::uint32_t p : e.ecole.Professeurs) t.Ajouter(p, ProfesseurImp);
  // The resources must be set before the source is moved into the printable below; source is empty
  // after that.
  source->SetRessources(t);
  auto* i = Creer<TImprimableEmploi>(rapport, std::move(source), ReglagesGrilleEcole(e.contexte));
  TOptionsImprimableEmploi& o = i->GetOptionsEmploi();
  o.RenduGrille->JoursUtiles = {0, 1, 2, 3, 4};
  o.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  o.Periode = TPeriode::NumeroAnneeComplete(e.base);
  return i;
}

// The school is obtained before the loop, so its construction is in no measured time. The phase
// times and sizes are summed over the iterations and averaged at the end.
void BM_EmploisProfesseursEnPDF(benchmark::State& state) {
  TEcoleBanc& e = Ecole();
  if (!e.erreur.empty()) {
    state.SkipWithError(e.erreur.c_str());
    return;
  }
  double preparation = 0, pagination = 0, rejeu = 0, direct = 0;
  std::int64_t pages = 0, octets = 0, octetsDirect = 0;
  for (auto _ : state) {
    TContexteImpression impression;
    auto rapport = CreerPossede<TRapport>(impression);
    auto cible = CreerPossede<TCibleRapportEcran>(rapport.get(), TPeripheriqueEcranImp{true, 300, 300});
    cible->Construire();
    rapport->SetCible(cible.get(), 3);
    TImprimableEmploi* i = ImprimableProfesseurs(*rapport, e);
    // The source's preparation alone: the grids of every teacher.
    auto debut = Horloge::now();
    {
      // A second source with the same teachers, so that this measurement leaves the printable's
      // own source untouched. Its release at the end of the block is timed as well.
      auto s = CreerPossede<TRessourcesGrilles>(e.base, ProfesseurImp);
      s->SetRessources(*static_cast<TRessourcesGrilles&>(*i->Sources).GetRessources());
      benchmark::DoNotOptimize(s->Debuter(i->Options()));
    }
    preparation += secondesDepuis(debut);
    debut = Horloge::now();
    rapport->Preparer();
    pagination += secondesDepuis(debut);
    pages += rapport->NombrePages();

    debut = Horloge::now();
    {
      // The block closes before the clock is read, so the replay time includes creating, finishing
      // and freeing the PDF.
      TPdfEnMemoire pdf;
      for (std::int32_t n = 1; n <= rapport->NombrePages(); ++n) {
        if (n > 1) pdf.Writer.newPage();
        RejouerPage(pdf.Painter, *rapport->GetPage(n));
      }
      octets += pdf.Terminer();
    }
    rejeu += secondesDepuis(debut);

    debut = Horloge::now();
    {
      // Declared first, hence destroyed last: the direct target holds references to this painter
      // and writer. This phase also times the creation of its report, target and printable, which
      // the recorded run does outside its timers.
      TPdfEnMemoire pdf;
      TContexteImpression impressionDirecte;
      auto rapportDirect = CreerPossede<TRapport>(impressionDirecte);
      auto cibleDirecte = CreerPossede<TCibleDirecte>(rapportDirect.get(), pdf.Painter, pdf.Writer);
      cibleDirecte->Construire();
      rapportDirect->SetCible(cibleDirecte.get(), 3);
      ImprimableProfesseurs(*rapportDirect, e);
      rapportDirect->Preparer();
      octetsDirect += pdf.Terminer();
    }
    direct += secondesDepuis(debut);
  }
  const double n = static_cast<double>(state.iterations());
  // Belongs to the school, built once, so it is not divided by the iterations as the sums below
  // are.
  state.counters["cours placés"] = e.places;
  state.counters["cours"] = static_cast<double>(e.ecole.Cours.size());
  state.counters["pages"] = static_cast<double>(pages) / n;
  // Sums are in seconds: 3 s over 2 iterations is shown as 1,500 ms.
  state.counters["préparation (ms)"] = 1000 * preparation / n;
  state.counters["pagination (ms)"] = 1000 * pagination / n;
  state.counters["rejeu PDF (ms)"] = 1000 * rejeu / n;
  // The preparation is left out of this total, having been measured on a separate source.
  state.counters["total enregistré (ms)"] = 1000 * (pagination + rejeu) / n;
  state.counters["direct PDF (ms)"] = 1000 * direct / n;
  state.counters["PDF (Ko)"] = static_cast<double>(octets) / n / 1024;
  state.counters["PDF direct (Ko)"] = static_cast<double>(octetsDirect) / n / 1024;
}
BENCHMARK(BM_EmploisProfesseursEnPDF)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace brevanor

int main(int argc, char** argv) {
  // Must precede the application object, which chooses its platform when constructed; offscreen
  // lets the run do without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  brevanor::DemarrerModulesDuProgramme();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Left to static destruction, the school would be freed only after main had returned, with the
  // modules stopped and the application gone.
  brevanor::ecoleBanc.reset();
  brevanor::ArreterModulesDuProgramme();
  return 0;
}
