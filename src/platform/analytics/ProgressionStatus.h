// Status of a progression event (a puzzle started, failed or completed).
#pragma once

enum class ProgressionStatus { Start, Fail, Complete };
