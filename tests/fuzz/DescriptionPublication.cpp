// What the publication reads back from its folder: a grid's XML description (bounded options,
// pictures and footnotes) and the names of the files found there. A description read is
// written and read again to the same pictures; a name that parses as a code is that code's
// own text; nothing else breaks either reading.
#include <cstdlib>
#include <string>

#include "Fuzz.h"
#include "print/timetables/PublicationHTML.h"
#include "ui/kit/models/Proprietes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  if ((e.Choix & 1) != 0) {
    const auto code = AnalyserCodeGrille(e.Reste);
    if (code && !NomsEgaux(CodeGrillePubliee(*code), e.Reste)) {
      // Only the weeks may read with bits the code never writes (weeks 53 and up are not read).
      if (CodeGrillePubliee(*code).size() != e.Reste.size()) std::abort();
    }
    (void)EstNomImageGrille(e.Reste, "edp0000012p00003sfffffffffffff");
    (void)NomFichierSur(e.Reste);
    return 0;
  }
  try {
    const TDescriptionPublication d = LireDescriptionPublication(e.Reste);
    if (d.Image->LireEntier("TailleDocumentPersonnaliseX", 1) > LargeurMaxImagePubliee) std::abort();
    TDescriptionPublication copie;
    copie.Images = d.Images;
    const TDescriptionPublication relue = LireDescriptionPublication(EcrireDescriptionPublication(copie));
    if (relue.Images.size() != d.Images.size()) std::abort();
  } catch (const EErreurDescriptionPublication&) {
  }
  fuzz::Ramasser();
  return 0;
}
